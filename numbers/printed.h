#pragma once
// Numbers and units as school books print them, for worked solutions: the format's decimal
// separator, "−" for a minus, powers of ten as "·10⁷" with superscript digits, "·" for a
// product of units and superscript powers. Here the separator is ",":
//   PrintNumber(8800000) -> "8,8·10⁶"       PrintNumber(0.2) -> "0,2"
//   PrintNumber(-1.7e-8) -> "−1,7·10⁻⁸"     PrintNumber(1500) -> "1500"
//   PrintTyped("4,4e7")  -> "4,4·10⁷"        PrintTyped(" +,5 ") -> "0,5"
//   PrintUnit("Ом*мм^2/м") -> "Ом·мм²/м"     PrintUnit("сек") -> "с"

#include <string>
#include <string_view>

#include "numbers/decimal.h"
#include "numbers/number_format.h"

namespace numbers {

// The value as the fields show it, in positional notation from 0,001 up to below 10 000
// and in standard form, a·10ⁿ, outside that.
std::string PrintNumber(const Decimal &value, const NumberFormat &format);
std::string PrintNumber(double value, const NumberFormat &format);

// A number text that ParseNumber reads, printed with the digits as typed: without blanks,
// a "+" or leading zeros, with "0" before a bare separator and none after the last digit,
// and its exponent as a power of ten. A text that is no number is answered unchanged.
std::string PrintTyped(std::string_view text, const NumberFormat &format);

// A unit text as printed: "*" as "·", "^2" and "^3" as superscripts, the second "сек" as "с".
std::string PrintUnit(std::string_view unit);

}  // namespace numbers
