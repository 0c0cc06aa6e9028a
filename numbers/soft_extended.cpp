#include "numbers/soft_extended.h"

#include <cmath>

namespace numbers {
namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// The x87 unit's answer to an invalid operation.
constexpr SoftExtended kIndefinite =
    SoftExtended::FromBits(true, SoftExtended::kExponentMask, kIntegerBit | kIntegerBit >> 1);

int LeadingZeros(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

// The low `count` bits of value (count below 128).
Wide LowBits(Wide value, int count) { return value & ((Wide{1} << count) - 1); }

// A finite value taken apart: significand × 2^exponent, the significand's top bit set unless
// it is zero.
struct Parts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

enum class Kind { Zero, Finite, Infinite, NaN };

Kind KindOf(SoftExtended a) {
    if (a.exponent() == SoftExtended::kExponentMask)
        return a.significand() << 1 ? Kind::NaN : Kind::Infinite;
    return a.significand() ? Kind::Finite : Kind::Zero;
}

Parts PartsOf(SoftExtended a) {
    constexpr int kUnitExponent = SoftExtended::kBias + 63;
    const int biased = a.exponent() ? a.exponent() : 1;
    const int shift = std::countl_zero(a.significand());
    return {a.negative(), biased - kUnitExponent - shift, a.significand() << shift};
}

SoftExtended Infinity(bool negative) {
    return SoftExtended::FromBits(negative, SoftExtended::kExponentMask, kIntegerBit);
}

SoftExtended Zero(bool negative) { return SoftExtended::FromBits(negative, 0, 0); }

// A NaN operand's NaN, made quiet; of two, the one with the greater significand, the
// positive one of equal significands.
SoftExtended Quiet(SoftExtended a) {
    return SoftExtended::FromBits(a.negative(), a.exponent(), a.significand() | kIntegerBit >> 1);
}
SoftExtended PropagatedNaN(SoftExtended a, SoftExtended b) {
    if (KindOf(a) != Kind::NaN) return Quiet(b);
    if (KindOf(b) != Kind::NaN) return Quiet(a);
    const SoftExtended x = Quiet(a), y = Quiet(b);
    if (x.significand() != y.significand()) return x.significand() > y.significand() ? x : y;
    return x.negative() ? y : x;
}

// Keeps the bits of `value` above the lowest `dropped`, rounded to nearest, ties to even.
Wide RoundAway(Wide value, int dropped) {
    if (dropped == 0) return value;
    if (dropped > 128) return 0;
    const bool half = (value >> (dropped - 1)) & 1;
    const bool rest = LowBits(value, dropped - 1) != 0;
    const Wide kept = dropped == 128 ? 0 : value >> dropped;
    return kept + (half && (rest || (kept & 1)) ? 1 : 0);
}

}  // namespace

SoftExtended SoftExtended::Rounded(Wide significand, int exponent, bool negative) {
    if (significand == 0) return Zero(negative);
    const int shift = LeadingZeros(significand);
    significand <<= shift;
    exponent -= shift;
    // The top 64 bits are the significand of value × 2^(exponent + 64).
    int biased = exponent + 64 + kUnitExponent;
    int dropped = 64;
    if (biased < 1) {  // onto the subnormals' grid
        dropped += 1 - biased;
        biased = 1;
    }
    Wide kept = RoundAway(significand, dropped);
    if (kept >> 64) {  // rounded up to the next power of two
        kept >>= 1;
        ++biased;
    }
    const auto result = static_cast<std::uint64_t>(kept);
    if (!(result & kIntegerBit)) biased = 0;
    if (biased >= kExponentMask) return Infinity(negative);
    return FromBits(negative, static_cast<std::uint16_t>(biased), result);
}

SoftExtended operator-(SoftExtended a, SoftExtended b) {
    // A NaN keeps its sign.
    return KindOf(b) == Kind::NaN ? PropagatedNaN(a, b) : a + -b;
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
    const Kind ka = KindOf(a), kb = KindOf(b);
    if (ka == Kind::NaN || kb == Kind::NaN) return PropagatedNaN(a, b);
    if (ka == Kind::Infinite)
        return kb == Kind::Infinite && a.negative() != b.negative() ? kIndefinite : a;
    if (kb == Kind::Infinite) return b;
    if (ka == Kind::Zero) return kb == Kind::Zero ? Zero(a.negative() && b.negative()) : b;
    if (kb == Kind::Zero) return a;

    Parts big = PartsOf(a), small = PartsOf(b);
    if (big.exponent < small.exponent ||
        (big.exponent == small.exponent && big.significand < small.significand))
        std::swap(big, small);
    // 62 bits below each significand keep the sum exact where a bit of the smaller one
    // could round it; below them, one bit stands for all the smaller one's dropped bits.
    constexpr int kGuard = 62;
    const int distance = big.exponent - small.exponent;
    Wide smaller = Wide{small.significand} << kGuard;
    if (distance >= 127) {
        smaller = 1;
    } else if (distance > 0) {
        const bool dropped = LowBits(smaller, distance) != 0;
        smaller = smaller >> distance | (dropped ? 1 : 0);
    }
    const Wide bigger = Wide{big.significand} << kGuard;
    if (big.negative == small.negative)
        return SoftExtended::Rounded(bigger + smaller, big.exponent - kGuard, big.negative);
    if (bigger == smaller) return Zero(false);  // exact cancellation, rounding to nearest
    return SoftExtended::Rounded(bigger - smaller, big.exponent - kGuard, big.negative);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const Kind ka = KindOf(a), kb = KindOf(b);
    const bool negative = a.negative() != b.negative();
    if (ka == Kind::NaN || kb == Kind::NaN) return PropagatedNaN(a, b);
    if (ka == Kind::Infinite || kb == Kind::Infinite)
        return ka == Kind::Zero || kb == Kind::Zero ? kIndefinite : Infinity(negative);
    if (ka == Kind::Zero || kb == Kind::Zero) return Zero(negative);
    const Parts x = PartsOf(a), y = PartsOf(b);
    return SoftExtended::Rounded(Wide{x.significand} * y.significand, x.exponent + y.exponent,
                                 negative);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    const Kind ka = KindOf(a), kb = KindOf(b);
    const bool negative = a.negative() != b.negative();
    if (ka == Kind::NaN || kb == Kind::NaN) return PropagatedNaN(a, b);
    if (ka == kb && (ka == Kind::Infinite || ka == Kind::Zero)) return kIndefinite;
    if (ka == Kind::Infinite || kb == Kind::Zero) return Infinity(negative);
    if (ka == Kind::Zero || kb == Kind::Infinite) return Zero(negative);
    const Parts x = PartsOf(a), y = PartsOf(b);
    // The quotient of the significands to 66 bits or more, and whether a remainder is left.
    constexpr int kExtraBits = 2;
    const Wide dividend = Wide{x.significand} << 64;
    const Wide high = dividend / y.significand;
    const Wide remainder = (dividend % y.significand) << kExtraBits;
    const Wide quotient = high << kExtraBits | remainder / y.significand;
    const bool inexact = remainder % y.significand != 0;
    // The remainder's bit lies below all of the quotient's: one more bit below the kept ones
    // than the quotient has stands for it.
    const Wide marked = quotient << 1 | (inexact ? 1 : 0);
    return SoftExtended::Rounded(marked, x.exponent - y.exponent - 64 - kExtraBits - 1, negative);
}

std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    const Kind ka = KindOf(a), kb = KindOf(b);
    if (ka == Kind::NaN || kb == Kind::NaN) return std::partial_ordering::unordered;
    if (ka == Kind::Zero && kb == Kind::Zero) return std::partial_ordering::equivalent;
    if (a.negative() != b.negative())
        return a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // The encodings of values of one sign rise with their magnitudes.
    const Wide x = Wide{a.exponent()} << 64 | a.significand();
    const Wide y = Wide{b.exponent()} << 64 | b.significand();
    return a.negative() ? y <=> x : x <=> y;
}

SoftExtended SquareRoot(SoftExtended a) {
    const Kind kind = KindOf(a);
    if (kind == Kind::NaN) return Quiet(a);
    if (kind == Kind::Zero) return a;
    if (a.negative()) return kIndefinite;
    if (kind == Kind::Infinite) return a;
    const Parts x = PartsOf(a);
    // An even power of two outside, and inside a radicand of 127 or 128 bits whose root has 64.
    const bool odd = x.exponent & 1;
    const Wide radicand = Wide{x.significand} << (odd ? 63 : 64);
    const int exponent = (x.exponent - (odd ? 63 : 64)) / 2;
    // Within about 2^10 of the root from doubles, one Newton step, then exact.
    constexpr Wide kLargestRoot = ~std::uint64_t{0};
    Wide root = static_cast<Wide>(std::sqrt(static_cast<double>(radicand)));
    if (root > kLargestRoot) root = kLargestRoot;
    root = (root + radicand / root) / 2;
    if (root > kLargestRoot) root = kLargestRoot;
    while (root * root > radicand) --root;
    while (radicand - root * root > 2 * root) ++root;
    // The root lies in [root, root + 1); it is never halfway, the radicand being whole.
    const bool up = radicand - root * root > root;
    return SoftExtended::Rounded(root + (up ? 1 : 0), exponent);
}

double ToDouble(SoftExtended a) {
    const std::uint64_t sign = a.negative() ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
    switch (KindOf(a)) {
        case Kind::NaN:
            return __builtin_bit_cast(double, sign | std::uint64_t{0x7FF} << 52 |
                                                  std::uint64_t{1} << 51 |
                                                  ((a.significand() >> 11) & kFraction));
        case Kind::Infinite:
            return __builtin_bit_cast(double, sign | std::uint64_t{0x7FF} << 52);
        case Kind::Zero:
            return __builtin_bit_cast(double, sign);
        case Kind::Finite:
            break;
    }
    const Parts x = PartsOf(a);
    // value = significand × 2^exponent, with the significand's top bit at 2^(exponent + 63).
    int biased = x.exponent + 63 + 1023;
    int dropped = 11;
    if (biased < 1) {  // onto the double subnormals' grid
        dropped += 1 - biased;
        biased = 1;
    }
    auto kept = static_cast<std::uint64_t>(RoundAway(x.significand, dropped));
    if (kept >> 53) {
        kept >>= 1;
        ++biased;
    }
    if (!(kept >> 52)) biased = 0;
    if (biased >= 0x7FF) return __builtin_bit_cast(double, sign | std::uint64_t{0x7FF} << 52);
    return __builtin_bit_cast(double,
                              sign | static_cast<std::uint64_t>(biased) << 52 | (kept & kFraction));
}

bool IsInfinite(SoftExtended a) { return KindOf(a) == Kind::Infinite; }
bool IsNaN(SoftExtended a) { return KindOf(a) == Kind::NaN; }

}  // namespace numbers
