#include "numbers/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace numbers {
namespace {

constexpr int kExpandedDigits = 18;
constexpr int kShownDigits = 15;
// Decimal exponents X (value = 0.D1D2… × 10^X) written in positional notation.
constexpr int kLowestPositional = -3;
constexpr int kHighestPositional = 15;

struct Decimal {
    std::string digits;  // D1…Dn, D1 not 0, no trailing zeros
    int exponent;        // X
};

// The magnitude rounded to 18 significant digits, then those rounded to 15.
Decimal RoundTwice(double magnitude) {
    char text[32];
    // d.ddddddddddddddddde±x: 18 significant digits, correctly rounded.
    const auto end = std::to_chars(text, text + sizeof text, magnitude,
                                   std::chars_format::scientific, kExpandedDigits - 1)
                         .ptr;
    std::string expanded(1, text[0]);
    expanded.append(text + 2, kExpandedDigits - 1);
    int exponent = std::atoi(std::string(text + kExpandedDigits + 2, end).c_str()) + 1;

    std::string digits = expanded.substr(0, kShownDigits);
    if (expanded[kShownDigits] >= '5') {
        int at = kShownDigits - 1;
        while (at >= 0 && digits[at] == '9') digits[at--] = '0';
        if (at >= 0) {
            ++digits[at];
        } else {
            digits = "1";
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

std::string Positional(const Decimal &d, const std::string &separator) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent <= 0) return "0" + separator + std::string(-d.exponent, '0') + d.digits;
    if (n <= d.exponent) return d.digits + std::string(d.exponent - n, '0');
    return d.digits.substr(0, d.exponent) + separator + d.digits.substr(d.exponent);
}

std::string Scientific(const Decimal &d, const std::string &separator) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += separator + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::string FormatNumber(double value, const NumberFormat &format) {
    if (value == 0) return "0";
    // Every operation that would make these fails first; they are written as text anyway.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const Decimal d = RoundTwice(std::fabs(value));
    const std::string &separator = format.separatorText();
    const std::string sign = value < 0 ? "-" : "";
    if (d.exponent >= kLowestPositional && d.exponent <= kHighestPositional)
        return sign + Positional(d, separator);
    return sign + Scientific(d, separator);
}

}  // namespace numbers
