#pragma once
// What the benchmarks that start programs share: the number of rounds they are given, and
// the time since a moment.

#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

// The rounds that the argument asks for: a whole number above 0, else 0.
int RoundsOrZero(const char *text);

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace bench
