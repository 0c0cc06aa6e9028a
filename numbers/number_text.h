#pragma once
// The number grammar, scanned once for the parse and for the worked solution's print. With
// the separator ",":
//   ScanNumber(" -12,50e3 ")   -> negative, whole "12", fraction "50", exponent 3
//   ScanNumber(",")            -> whole "", fraction "", exponent 0
//   ScanNumber("1e0000000003") -> whole "1", exponent 3
//   ScanNumber("1.5"), ScanNumber(""), ScanNumber("e5") -> nothing
//
// The grammar: blanks (the space character only), an optional sign, digits, optionally the
// separator and more digits (at least one digit or the separator in all), optionally "E" or
// "e" with an optional sign and exponent digits read until the exponent reaches 500, blanks.
// The work is linear in the text's length.

#include <optional>
#include <string_view>

#include "numbers/number_format.h"

namespace numbers {

// The pieces of a number text, viewing the scanned text.
struct NumberText {
    bool negative = false;
    std::string_view whole;     // the digits before the separator, as typed
    std::string_view fraction;  // the digits after it
    long exponent = 0;
};

std::optional<NumberText> ScanNumber(std::string_view text, const NumberFormat &format);

}  // namespace numbers
