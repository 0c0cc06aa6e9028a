/*
 * Sorts its own copy of the figures and reads off both ends and the middle: {4, 1, 3, 2} gives 1,
 * 2.5 and 4.
 */
#include "spread.h"

#include <algorithm>

namespace bench {

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

}  // namespace bench
