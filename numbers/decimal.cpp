#include "numbers/decimal.h"

#include <cmath>
#include <cstdlib>

#include "numbers/scientific_text.h"

namespace numbers {
namespace {

constexpr int kExpandedDigits = 18;
constexpr int kShownDigits = 15;

// Keeps the first `count` digits, raising the last by one when the next is 5 or more; a
// carry through all of them leaves the single digit 1 and raises the exponent.
void RoundHalfUp(std::string &digits, int &exponent, int count) {
    if (static_cast<int>(digits.size()) <= count) return;
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
        int at = count - 1;
        while (at >= 0 && digits[at] == '9') digits[at--] = '0';
        if (at >= 0) {
            ++digits[at];
        } else {
            digits = "1";
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
}

}  // namespace

Decimal Decimal::Shown(double value) {
    Decimal d;
    if (value == 0) return d;
    d.negative = value < 0;
    char text[32];
    // d.ddddddddddddddddde±x: 18 significant digits, correctly rounded.
    char *end =
        WriteScientific(text, text + sizeof text, std::fabs(value), kExpandedDigits - 1);
    d.digits.assign(1, text[0]);
    d.digits.append(text + 2, kExpandedDigits - 1);
    d.exponent = std::atoi(std::string(text + kExpandedDigits + 2, end).c_str()) + 1;
    RoundHalfUp(d.digits, d.exponent, kShownDigits);
    return d;
}

Decimal Decimal::Rounded(int count) const {
    Decimal d = *this;
    RoundHalfUp(d.digits, d.exponent, count);
    return d;
}

std::string Decimal::WholePart() const {
    if (exponent <= 0) return "0";
    const int n = static_cast<int>(digits.size());
    if (n <= exponent) return digits + std::string(exponent - n, '0');
    return digits.substr(0, exponent);
}

std::string Decimal::Fraction() const {
    if (exponent <= 0) return std::string(-exponent, '0') + digits;
    return static_cast<int>(digits.size()) > exponent ? digits.substr(exponent) : "";
}

}  // namespace numbers
