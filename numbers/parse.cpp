#include "numbers/parse.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numbers/decimal_extended.h"
#include "numbers/extended.h"
#include "numbers/number_text.h"

namespace numbers {
namespace {

// Beyond these decimal exponents of the leading digit a value is outside the extended range
// (about 1.19e4932), or so far below the smallest double that it stores as zero.
constexpr long kLargestLeadingExponent = 4932;
constexpr long kSmallestLeadingExponent = -340;

// No rounding decision in the range above needs more significant digits than this: the
// midpoints between neighbouring extended values there have at most 4933 of them.
constexpr size_t kMaxSignificantDigits = 5000;

// The digits of the whole part and the fraction read as one run, from its first nonzero
// digit to its last; read in place, since a text may hold a megabyte of them.
class Significand {
public:
    Significand(std::string_view whole, std::string_view fraction)
        : whole_(whole), fraction_(fraction) {
        const size_t size = whole.size() + fraction.size();
        while (first_ < size && at(first_) == '0') ++first_;
        last_ = size;
        while (last_ > first_ && at(last_ - 1) == '0') --last_;
    }

    bool zero() const { return first_ == last_; }
    size_t size() const { return last_ - first_; }
    // Zeros after the last nonzero digit.
    size_t trailingZeros() const { return whole_.size() + fraction_.size() - last_; }

    uint64_t value() const {  // of at most 19 digits
        uint64_t value = 0;
        for (size_t i = first_; i < last_; ++i)
            value = value * 10 + static_cast<uint64_t>(at(i) - '0');
        return value;
    }
    std::string text(size_t length) const {
        std::string text;
        text.reserve(length);
        for (size_t i = first_; i < first_ + length; ++i) text += at(i);
        return text;
    }

private:
    char at(size_t i) const { return i < whole_.size() ? whole_[i] : fraction_[i - whole_.size()]; }

    std::string_view whole_, fraction_;
    size_t first_ = 0, last_ = 0;
};

// The value of the significand × 10^scale rounded to nearest in the extended format;
// infinite beyond its range.
ExtendedFloat ExtendedValue(const Significand &digits, long scale) {
    // 10^k = 5^k × 2^k, exact while 5^k has at most 64 bits.
    constexpr long kLargestExactPower = 27;
    static constexpr auto kExactPowers = [] {
        std::array<ExtendedFloat, kLargestExactPower + 1> powers{};
        std::uint64_t five = 1;
        for (int k = 0; k <= kLargestExactPower; ++k, five *= 5) powers[k] = ExactExtended(five, k);
        return powers;
    }();
    if (digits.size() <= 19 && std::labs(scale) <= kLargestExactPower) {
        // Both operands are exact, so the one operation rounds correctly.
        const ExtendedFloat whole = ExactExtended(digits.value(), 0);
        return scale >= 0 ? whole * kExactPowers[scale] : whole / kExactPowers[-scale];
    }
    if (digits.size() > kMaxSignificantDigits) {
        // The dropped digits end in a nonzero one: a 1 in their place keeps the value on the
        // same side of every rounding midpoint.
        scale += static_cast<long>(digits.size() - kMaxSignificantDigits - 1);
        return DecimalToExtended(digits.text(kMaxSignificantDigits) + '1', scale);
    }
    return DecimalToExtended(digits.text(digits.size()), scale);
}

}  // namespace

double ParseNumber(std::string_view text, const NumberFormat &format) {
    const auto notANumber = [text] { return EConvertError::NotANumber(text); };
    const std::optional<NumberText> number = ScanNumber(text, format);
    if (!number) throw notANumber();
    const auto [negative, whole, fraction, exponent] = *number;

    const Significand digits(whole, fraction);
    if (digits.zero()) return negative ? -0.0 : 0.0;
    const long scale =
        exponent - static_cast<long>(fraction.size()) + static_cast<long>(digits.trailingZeros());
    const long leadingExponent = static_cast<long>(digits.size()) - 1 + scale;
    if (leadingExponent > kLargestLeadingExponent) throw notANumber();
    if (leadingExponent < kSmallestLeadingExponent) return negative ? -0.0 : 0.0;

    const ExtendedFloat magnitude = ExtendedValue(digits, scale);
    if (IsInfinite(magnitude)) throw notANumber();
    return Store(Ext::Extended(negative ? -magnitude : magnitude));
}

}  // namespace numbers
