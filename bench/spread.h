#pragma once
// The least, middle and greatest of a benchmark's figures.

#include <vector>

namespace bench {

struct Spread {
    double min;
    double median;
    double max;
};

// `values` must not be empty.
Spread SpreadOf(std::vector<double> values);

}  // namespace bench
