#pragma once
// The extended format computed on integers by SoftExtended, where long double is not the x87
// unit's format (WebAssembly). The build chooses this header or extended_x87.h.

#include <cstdint>

#include "numbers/soft_extended.h"

namespace numbers {

using ExtendedFloat = SoftExtended;

// significand × 2^exponent, exact.
constexpr SoftExtended ExactExtended(std::uint64_t significand, int exponent) {
    return SoftExtended::Exactly(significand, exponent);
}

}  // namespace numbers
