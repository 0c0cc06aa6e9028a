#include "numbers/parse.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numbers/extended.h"
#include "numbers/separator.h"

namespace numbers {
namespace {

// Where the exponent reading stops: the digit that brings it to this is the last one read.
constexpr long kExponentLimit = 500;

// Beyond these decimal exponents of the leading digit a value is outside the extended range
// (about 1.19e4932), or so far below the smallest double that it stores as zero.
constexpr long kLargestLeadingExponent = 4932;
constexpr long kSmallestLeadingExponent = -340;

// No rounding decision in the range above needs more significant digits than this: the
// midpoints between neighbouring extended values there have at most 4933 of them.
constexpr size_t kMaxSignificantDigits = 5000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Scanner {
    std::string_view text;
    size_t at = 0;

    bool done() const { return at == text.size(); }
    char peek() const { return text[at]; }
    void skipBlanks() {
        while (!done() && peek() == ' ') ++at;
    }
    std::string_view digits() {
        const size_t start = at;
        while (!done() && IsDigit(peek())) ++at;
        return text.substr(start, at - start);
    }
    bool take(std::string_view what) {
        if (text.substr(at).substr(0, what.size()) != what) return false;
        at += what.size();
        return true;
    }
    bool takeOneOf(char a, char b) {
        if (done() || (peek() != a && peek() != b)) return false;
        ++at;
        return true;
    }
};

// The value of digits × 10^scale, digits without leading or trailing zeros, rounded to
// nearest in the extended format; infinite beyond its range.
long double ExtendedValue(std::string digits, long scale) {
    static constexpr long double kExactPowers[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    constexpr long kLargestExactPower = 27;
    if (digits.size() <= 19 && std::labs(scale) <= kLargestExactPower) {
        // Both operands are exact, so the one operation rounds correctly.
        const long double whole = std::strtoull(digits.c_str(), nullptr, 10);
        return scale >= 0 ? whole * kExactPowers[scale] : whole / kExactPowers[-scale];
    }
    if (digits.size() > kMaxSignificantDigits) {
        // The dropped digits end in a nonzero one: a 1 in their place keeps the value on the
        // same side of every rounding midpoint.
        scale += static_cast<long>(digits.size() - kMaxSignificantDigits - 1);
        digits.resize(kMaxSignificantDigits);
        digits += '1';
    }
    // Without a decimal point the text reads the same in every C locale.
    const std::string exact = digits + "e" + std::to_string(scale);
    return std::strtold(exact.c_str(), nullptr);
}

}  // namespace

double ParseNumber(std::string_view text) {
    const auto notANumber = [text] { return EConvertError::NotANumber(text); };
    Scanner in{text};

    in.skipBlanks();
    const bool negative = !in.done() && in.peek() == '-';
    in.takeOneOf('+', '-');
    const std::string_view whole = in.digits();
    const bool hasSeparator = in.take(DecimalSeparatorText());
    const std::string_view fraction = hasSeparator ? in.digits() : std::string_view();
    if (whole.empty() && !hasSeparator) throw notANumber();

    long exponent = 0;
    if (in.takeOneOf('E', 'e')) {
        const bool negativeExponent = !in.done() && in.peek() == '-';
        in.takeOneOf('+', '-');
        while (!in.done() && IsDigit(in.peek()) && exponent < kExponentLimit) {
            exponent = exponent * 10 + (in.peek() - '0');
            ++in.at;
        }
        if (negativeExponent) exponent = -exponent;
    }
    in.skipBlanks();
    if (!in.done()) throw notANumber();

    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return negative ? -0.0 : 0.0;
    const size_t last = digits.find_last_not_of('0');
    const auto trailingZeros = static_cast<long>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);

    const long scale = exponent - static_cast<long>(fraction.size()) + trailingZeros;
    const long leadingExponent = static_cast<long>(digits.size()) - 1 + scale;
    if (leadingExponent > kLargestLeadingExponent) throw notANumber();
    if (leadingExponent < kSmallestLeadingExponent) return negative ? -0.0 : 0.0;

    const long double magnitude = ExtendedValue(std::move(digits), scale);
    if (std::isinf(magnitude)) throw notANumber();
    return Store(Ext::Extended(negative ? -magnitude : magnitude));
}

}  // namespace numbers
