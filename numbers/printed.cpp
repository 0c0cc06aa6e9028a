/*
 * Builds the printed form of values, typed number texts and unit texts. A value goes through
 * Decimal::Shown and Write with the notation set up here, while a typed text is scanned and put
 * together again from its own digits, so it is never converted to a double. Both take their power
 * of ten from PowerOfTen.
 */
#include "numbers/printed.h"

#include <algorithm>
#include <cstdlib>

#include "numbers/notation.h"
#include "numbers/number_text.h"

namespace numbers {
namespace {

constexpr std::string_view kMinus = "−";
constexpr std::string_view kTimes = "·";

std::string Superscript(long number) {
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = number < 0 ? "⁻" : "";
    // The sign is already written, so only the magnitude's digits are looked up: -8 gives "⁻" and
    // then "⁸".
    for (const char digit : std::to_string(std::labs(number))) text += kDigits[digit - '0'];
    return text;
}

std::string PowerOfTen(long exponent) {
    // Exponent 0 adds nothing, so no "·10⁰" appears.
    return exponent == 0 ? "" : std::string(kTimes) + "10" + Superscript(exponent);
}

constexpr Notation kPrintedNotation{
    .lowestPositional = -2, .highestPositional = 4, .minus = kMinus, .powerOfTen = PowerOfTen};

}  // namespace

std::string PrintNumber(const Decimal &value, const NumberFormat &format) {
    return Write(value, format.separatorText(), kPrintedNotation);
}

std::string PrintNumber(double value, const NumberFormat &format) {
    return PrintNumber(Decimal::Shown(value), format);
}

std::string PrintTyped(std::string_view text, const NumberFormat &format) {
    const std::optional<NumberText> number = ScanNumber(text, format);
    if (!number) return std::string(text);
    auto [negative, whole, fraction, exponent] = *number;

    // For "" or "000" the search answers npos; min cuts that to the length, which keeps
    // remove_prefix in range and leaves the view empty.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    const bool zero = whole.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    // A zero drops its sign, fraction and exponent: "-0,00e5" prints as "0".
    if (zero) return "0";
    std::string printed(negative ? kMinus : "");
    printed += whole.empty() ? "0" : whole;
    if (!fraction.empty()) printed += format.separatorText() + std::string(fraction);
    return printed + PowerOfTen(exponent);
}

std::string PrintUnit(std::string_view unit) {
    // Only the whole text is matched: "м/сек" keeps its "сек".
    if (unit == "сек") return "с";
    std::string printed;
    for (size_t at = 0; at < unit.size(); ++at) {
        if (unit[at] == '*') {
            printed += kTimes;
        } else if (unit.substr(at, 2) == "^2") {
            // The extra step passes the "2"; the loop's own step passes only the "^".
            printed += "²", ++at;
        } else if (unit.substr(at, 2) == "^3") {
            printed += "³", ++at;
        } else {
            // Letters of several bytes are copied byte by byte, which is sound because "*" and "^"
            // are ASCII and never occur inside a UTF-8 sequence.
            printed += unit[at];
        }
    }
    return printed;
}

}  // namespace numbers
