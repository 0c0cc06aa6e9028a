#include "numbers/format.h"

#include <cmath>

#include "numbers/decimal.h"

namespace numbers {
namespace {

// Decimal exponents X (value = 0.D1D2… × 10^X) written in positional notation.
constexpr int kLowestPositional = -3;
constexpr int kHighestPositional = 15;

std::string Positional(const Decimal &d, const std::string &separator) {
    const std::string fraction = d.Fraction();
    return d.WholePart() + (fraction.empty() ? "" : separator + fraction);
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

    const Decimal d = Decimal::Shown(value);
    const std::string &separator = format.separatorText();
    const std::string sign = d.negative ? "-" : "";
    if (d.exponent >= kLowestPositional && d.exponent <= kHighestPositional)
        return sign + Positional(d, separator);
    return sign + Scientific(d, separator);
}

}  // namespace numbers
