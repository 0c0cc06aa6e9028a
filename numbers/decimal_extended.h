#pragma once
// A decimal value in the extended format, as parsing needs it beyond the cases one exact
// operation settles:
//   DecimalToExtended("123456789012345678901", -20) -> 1.23456789012345678901 to 64 bits
//   DecimalToExtended("12", 4931)                   -> infinity (beyond about 1.19e4932)
// The digits start with a nonzero one; the result is rounded to nearest, ties to even, with
// the extended format's range, as strtold gives it on the x87 unit's long double.

#include <string_view>

#include "numbers/extended.h"

namespace numbers {

ExtendedFloat DecimalToExtended(std::string_view digits, long scale);

}  // namespace numbers
