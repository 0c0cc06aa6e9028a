#pragma once
// The 80-bit extended format computed on integers, for machines without an x87 unit
// (WebAssembly, whose long double is another format): the values, roundings and encodings
// the x87 unit gives in 64-bit precision, rounding to nearest, every exception masked.
//
// A value is the x87 format's ten bytes: a sign, a biased 15-bit exponent, and a 64-bit
// significand whose top bit is the integer bit (clear only in subnormals and zero):
//   SoftExtended(1.0)            -> exponent 0x3FFF, significand 0x8000000000000000
//   SoftExtended(0x1p-1074)      -> exponent 0x3BCD, significand 0x8000000000000000 (exact)
//   SoftExtended::Exactly(0xC90FDAA22168C235, -62)     -> π, 3.14159265358979323851
// Each operation rounds its exact result once, to nearest, ties to the even significand:
//   SoftExtended(1.0) + 0x1p-64       -> 1              (a tie: to 1, the even neighbour)
//   SoftExtended(1.0) + 0x1.8p-64     -> 1 + 0x1p-63    (above the tie)
// also below the normal range, on the subnormals' grid of 2^-16445, and beyond it to infinity:
//   Rounded(1, -16445) / 2.0          -> 0              (the smallest subnormal halved: a tie)
//   Rounded(3, -16445) / 2.0          -> 2 × 2^-16445   (a tie, to the even neighbour)
//   Rounded(1, 16383) * 2.0           -> infinity
// and ToDouble rounds once more, to the nearest double, as the x87 unit's store does:
//   ToDouble(SoftExtended(1.0) + 0x1p-53)             -> 1 (a tie in 53 bits, to even)
//   ToDouble(SoftExtended(1.0) + 0x1p-53 + 0x1p-63)   -> 1 + 0x1p-52
//   ToDouble(SoftExtended(0x1p1000) * 0x1p100)        -> infinity
// An invalid operation (0/0, ∞ − ∞, 0 × ∞, the root of a negative value) gives the x87
// unit's indefinite NaN, a NaN operand its own NaN, a nonzero value divided by zero an
// infinity; Ext checks before it computes, so a formula meets none of them.

#include <bit>  // std::countl_zero; __builtin_bit_cast, as emscripten's library lacks std::bit_cast
#include <compare>
#include <concepts>
#include <cstdint>

namespace numbers {

class SoftExtended {
public:
    constexpr SoftExtended() = default;    // +0
    constexpr SoftExtended(double value);  // NOLINT: exact, as the x87 unit loads a double
    // Another format's long double would pass through a double unseen, rounded twice.
    template <std::same_as<long double> LongDouble>
    SoftExtended(LongDouble value) = delete;
    // significand × 2^exponent, which must be a normal extended value: exact.
    static constexpr SoftExtended Exactly(std::uint64_t significand, int exponent);
    // significand × 2^exponent rounded to nearest, an infinity beyond the range.
    static SoftExtended Rounded(unsigned __int128 significand, int exponent, bool negative = false);
    static constexpr SoftExtended FromBits(bool negative, std::uint16_t exponent,
                                           std::uint64_t significand) {
        return SoftExtended(static_cast<std::uint16_t>((negative ? kSign : 0) | exponent),
                            significand);
    }

    constexpr bool negative() const { return (signExponent_ & kSign) != 0; }
    constexpr std::uint16_t exponent() const { return signExponent_ & kExponentMask; }  // biased
    constexpr std::uint64_t significand() const { return significand_; }

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kExponentMask = 0x7FFF;  // all ones: an infinity or a NaN

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a) {
        return SoftExtended(a.signExponent_ ^ kSign, a.significand_);
    }
    // Unordered with a NaN; −0 equals +0.
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);
    friend bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

private:
    static constexpr std::uint16_t kSign = 0x8000;
    // value = significand × 2^(exponent − kBias − 63), exponent 0 reading as 1.
    static constexpr int kUnitExponent = kBias + 63;

    constexpr SoftExtended(std::uint16_t signExponent, std::uint64_t significand)
        : significand_(significand), signExponent_(signExponent) {}

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The non-negative square root, rounded; −0 for −0, a NaN below it.
SoftExtended SquareRoot(SoftExtended a);
// Rounds to the nearest double, ties to even; an infinity beyond the doubles.
double ToDouble(SoftExtended a);
bool IsInfinite(SoftExtended a);
bool IsNaN(SoftExtended a);

constexpr SoftExtended::SoftExtended(double value) {
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    const auto sign = static_cast<std::uint16_t>(bits >> 63 ? kSign : 0);
    const int exponent = static_cast<int>(bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        // The x87 unit loads a NaN quiet, with its payload.
        const std::uint64_t quiet = fraction ? std::uint64_t{1} << 62 : 0;
        *this = SoftExtended(sign | kExponentMask, std::uint64_t{1} << 63 | quiet | fraction << 11);
    } else if (exponent != 0) {
        *this = SoftExtended(static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias)),
                             (std::uint64_t{1} << 52 | fraction) << 11);
    } else if (fraction != 0) {
        // fraction × 2^-1074, normal in the extended range.
        *this = Exactly(fraction, -1074);
        signExponent_ |= sign;
    } else {
        signExponent_ = sign;
    }
}

constexpr SoftExtended SoftExtended::Exactly(std::uint64_t significand, int exponent) {
    if (significand == 0) return SoftExtended();
    const int shift = std::countl_zero(significand);
    return SoftExtended(static_cast<std::uint16_t>(exponent - shift + kUnitExponent),
                        significand << shift);
}

}  // namespace numbers
