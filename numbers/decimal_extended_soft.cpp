#include "numbers/big_integer.h"
#include "numbers/decimal_extended.h"

namespace numbers {
namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kLargestSignificand = ~std::uint64_t{0};
// An extended value is significand × 2^unit, with these units for the subnormals and the
// largest binade.
constexpr int kSubnormalUnit = 1 - SoftExtended::kBias - 63;
constexpr int kLargestUnit = SoftExtended::kExponentMask - 1 - SoftExtended::kBias - 63;

// digits × 10^scale = numerator × 2^scale / denominator, exactly.
class Exact {
public:
    Exact(std::string_view digits, long scale)
        : numerator_(BigInteger::FromDecimal(digits)), denominator_(1), scale_(scale) {
        if (scale >= 0) {
            numerator_ *= BigInteger::PowerOfFive(scale);
        } else {
            denominator_ = BigInteger::PowerOfFive(-scale);
        }
    }

    // Within a few units of the last place: the quotient of the top 64 bits of each side.
    SoftExtended estimate() const {
        const auto [numerator, numeratorShift] = numerator_.top();
        const auto [denominator, denominatorShift] = denominator_.top();
        const Wide quotient = (Wide{numerator} << 64) / denominator;
        return SoftExtended::Rounded(
            quotient, static_cast<int>(numeratorShift - denominatorShift - 64 + scale_));
    }

    // The value against multiple × 2^exponent.
    std::strong_ordering operator<=>(std::pair<Wide, long> other) const {
        BigInteger left = numerator_, right(other.first);
        right *= denominator_;
        const long shift = other.second - scale_;
        if (shift >= 0) {
            right <<= shift;
        } else {
            left <<= -shift;
        }
        return left <=> right;
    }

private:
    BigInteger numerator_, denominator_;
    long scale_;
};

}  // namespace

ExtendedFloat DecimalToExtended(std::string_view digits, long scale) {
    const Exact value(digits, scale);
    const SoftExtended estimate = value.estimate();
    // The candidate as significand × 2^unit, moved a unit of the last place at a time to the
    // nearest; beyond the largest value, past which rounding gives infinity, it is
    // 2^64 × 2^largest unit, which Rounded makes infinity.
    std::uint64_t significand = kLargestSignificand;
    int unit = kLargestUnit;
    if (!IsInfinite(estimate)) {
        significand = estimate.significand();
        unit = (estimate.exponent() ? estimate.exponent() : 1) - SoftExtended::kBias - 63;
    }
    for (;;) {
        const SoftExtended candidate = SoftExtended::Rounded(significand, unit);
        if (IsInfinite(candidate)) return candidate;
        const bool odd = significand & 1;
        // Halfway to the next value up, (significand + 1) × 2^unit.
        const auto up = value <=> std::pair{2 * Wide{significand} + 1, long{unit} - 1};
        if (up > 0 || (up == 0 && odd)) {
            if (significand == kLargestSignificand) {
                significand = kIntegerBit;
                ++unit;
            } else {
                ++significand;
            }
            continue;
        }
        // Halfway to the next value down, whose unit is half as large at a binade's start.
        const bool binadeStart = significand == kIntegerBit && unit > kSubnormalUnit;
        const auto down = binadeStart ? std::pair{4 * Wide{significand} - 1, long{unit} - 2}
                                      : std::pair{2 * Wide{significand} - 1, long{unit} - 1};
        const auto belowDown = significand == 0 ? std::strong_ordering::greater : value <=> down;
        if (belowDown < 0 || (belowDown == 0 && odd)) {
            if (binadeStart) {
                significand = kLargestSignificand;
                --unit;
            } else {
                --significand;
            }
            continue;
        }
        return candidate;
    }
}

}  // namespace numbers
