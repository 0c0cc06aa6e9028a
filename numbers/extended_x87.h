#pragma once
// The extended format as the x87 unit computes it: long double, in the 64-bit precision that
// EstablishExtendedArithmetic sets. The build chooses this header or extended_soft.h.

#include <cmath>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the number rules need long double with a 64-bit significand (x87 extended)");

namespace numbers {

using ExtendedFloat = long double;

// significand × 2^exponent, exact.
constexpr long double ExactExtended(std::uint64_t significand, int exponent) {
    long double value = significand;
    for (; exponent > 0; --exponent) value *= 2;
    for (; exponent < 0; ++exponent) value /= 2;
    return value;
}

inline long double SquareRoot(long double value) { return std::sqrt(value); }
inline double ToDouble(long double value) { return static_cast<double>(value); }
inline bool IsInfinite(long double value) { return std::isinf(value); }

}  // namespace numbers
