#include "numbers/printed.h"

#include <cstdlib>

namespace numbers {
namespace {

constexpr std::string_view kMinus = "−";
constexpr std::string_view kTimes = "·";

// Decimal exponents X (value = 0.D1D2… × 10^X) printed in positional notation.
constexpr int kLowestPositional = -2;
constexpr int kHighestPositional = 4;

std::string Superscript(long number) {
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = number < 0 ? "⁻" : "";
    for (const char digit : std::to_string(std::labs(number))) text += kDigits[digit - '0'];
    return text;
}

std::string PowerOfTen(long exponent) {
    return exponent == 0 ? "" : std::string(kTimes) + "10" + Superscript(exponent);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string PrintNumber(const Decimal &value, const NumberFormat &format) {
    if (value.digits.empty()) return "0";
    const std::string sign(value.negative ? kMinus : "");
    if (value.exponent >= kLowestPositional && value.exponent <= kHighestPositional) {
        const std::string fraction = value.Fraction();
        return sign + value.WholePart() +
               (fraction.empty() ? "" : format.separatorText() + fraction);
    }
    std::string mantissa = value.digits.substr(0, 1);
    if (value.digits.size() > 1) mantissa += format.separatorText() + value.digits.substr(1);
    return sign + mantissa + PowerOfTen(value.exponent - 1);
}

std::string PrintNumber(double value, const NumberFormat &format) {
    return PrintNumber(Decimal::Shown(value), format);
}

std::string PrintTyped(std::string_view text, const NumberFormat &format) {
    const std::string_view separator = format.separatorText();
    size_t at = text.find_first_not_of(' ');
    const size_t end = text.find_last_not_of(' ') + 1;
    if (at == std::string_view::npos) return std::string(text);
    const auto digitsFrom = [&](size_t from) {
        size_t to = from;
        while (to < end && IsDigit(text[to])) ++to;
        return to;
    };

    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    const size_t wholeEnd = digitsFrom(at);
    std::string_view whole = text.substr(at, wholeEnd - at);
    at = wholeEnd;
    std::string_view fraction;
    const bool hasSeparator = text.substr(at, separator.size()) == separator;
    if (hasSeparator) {
        at += separator.size();
        const size_t fractionEnd = digitsFrom(at);
        fraction = text.substr(at, fractionEnd - at);
        at = fractionEnd;
    }
    if (whole.empty() && !hasSeparator) return std::string(text);
    long exponent = 0;
    if (at < end && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negativeExponent = at < end && text[at] == '-';
        if (at < end && (text[at] == '-' || text[at] == '+')) ++at;
        // The parse reads exponent digits only while the exponent is below 500.
        for (; at < end && IsDigit(text[at]) && exponent < 500; ++at)
            exponent = exponent * 10 + (text[at] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    if (at != end) return std::string(text);

    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    const bool zero = whole.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    if (zero) return "0";
    std::string printed(negative ? kMinus : "");
    printed += whole.empty() ? "0" : whole;
    if (!fraction.empty()) printed += std::string(separator) + std::string(fraction);
    return printed + PowerOfTen(exponent);
}

std::string PrintUnit(std::string_view unit) {
    if (unit == "сек") return "с";
    std::string printed;
    for (size_t at = 0; at < unit.size(); ++at) {
        if (unit[at] == '*') {
            printed += kTimes;
        } else if (unit.substr(at, 2) == "^2") {
            printed += "²", ++at;
        } else if (unit.substr(at, 2) == "^3") {
            printed += "³", ++at;
        } else {
            printed += unit[at];
        }
    }
    return printed;
}

}  // namespace numbers
