#pragma once
// Value to number text: the general format with 15 significant digits and the format's
// decimal separator (here ","):
//   FormatNumber(0), FormatNumber(-0.0) -> "0"          FormatNumber(-2.25)   -> "-2,25"
//   FormatNumber(0.1 + 0.2)  -> "0,3"                    FormatNumber(0.0001)  -> "0,0001"
//   FormatNumber(0.00001)    -> "1E-5"                   FormatNumber(1e15)    -> "1E15"
//   FormatNumber(1924.0 / 3600) -> "0,534444444444445"
// The last row is the two-stage rounding: the value is first rounded to 18 significant
// digits (…4444500), then those to 15.

#include <string>

#include "numbers/number_format.h"

namespace numbers {

std::string FormatNumber(double value, const NumberFormat &format);

}  // namespace numbers
