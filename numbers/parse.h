#pragma once
// Number text to value, with the format's decimal separator (here ","):
//   ParseNumber("12,5")        -> 12.5       ParseNumber("  -3  ") -> -3
//   ParseNumber(",")           -> 0          ParseNumber("5,")     -> 5
//   ParseNumber("1e")          -> 1          ParseNumber("1e0000000003") -> 1000
//   ParseNumber("1e-400")      -> 0          ParseNumber("1e309")  -> EOverflow
//   ParseNumber("1.5"), ParseNumber(""), ParseNumber("1e5000"), ParseNumber("2e4932")
//                              -> EConvertError "'<text>' is not a valid floating point value"
//
// The grammar is ScanNumber's (numbers/number_text.h). The value is rounded correctly to
// the extended format, then to a double. The work is linear in the text's length.

#include <string_view>

#include "numbers/number_format.h"

namespace numbers {

double ParseNumber(std::string_view text, const NumberFormat &format);

}  // namespace numbers
