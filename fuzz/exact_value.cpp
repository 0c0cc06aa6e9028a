#include <gmpxx.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "exact_reference.h"

namespace reference {
namespace {

// The rounding below runs on integers only, exactly: on GMP's, or on 128-bit ones where a
// text is short enough for them (see kWideDigits).
using Wide = unsigned __int128;

long BitLength(Wide x) {
    const auto high = static_cast<uint64_t>(x >> 64);
    return high ? 64 + std::bit_width(high) : std::bit_width(static_cast<uint64_t>(x));
}
long BitLength(const mpz_class &x) { return static_cast<long>(mpz_sizeinbase(x.get_mpz_t(), 2)); }

// Exact for the significands of a double.
double ToDouble(Wide x) { return static_cast<double>(x); }
double ToDouble(const mpz_class &x) { return x.get_d(); }

template <typename Integer>
Integer FromDigits(const std::string &digits);
template <>
Wide FromDigits(const std::string &digits) {
    Wide x = 0;
    for (const char c : digits) x = x * 10 + static_cast<unsigned>(c - '0');
    return x;
}
template <>
mpz_class FromDigits(const std::string &digits) {
    return mpz_class(digits, 10);
}

template <typename Integer>
Integer PowerOfFive(long n);
template <>
Wide PowerOfFive(long n) {
    Wide power = 1;
    while (n-- > 0) power *= 5;
    return power;
}
template <>
mpz_class PowerOfFive(long n) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 5, static_cast<unsigned long>(n));
    return power;
}

// significand × 2^quantum
template <typename Integer>
struct Binary {
    Integer significand;
    long quantum;
};

// numerator / denominator × 2^exponent, which is above 0, rounded to nearest, ties to even,
// to `bits` significant bits on a grid no finer than 2^smallestQuantum.
template <typename Integer>
Binary<Integer> Round(const Integer &numerator, const Integer &denominator, long exponent,
                      long bits, long smallestQuantum) {
    // The quotient lies in [2^(e-1), 2^(e+1)); lifted by 2^lift its whole part has bits + 2
    // or bits + 3 bits, so at least two fall below the kept ones: the rounding bit and one
    // more, and whether the division leaves a remainder says if anything lies below those.
    const long e = BitLength(numerator) - BitLength(denominator);
    const long lift = bits + 2 - e;
    const Integer dividend = lift > 0 ? Integer(numerator << lift) : numerator;
    const Integer divisor = lift < 0 ? Integer(denominator << -lift) : denominator;
    const Integer whole = dividend / divisor;
    const bool inexact = whole * divisor != dividend;

    const long wholeQuantum = exponent - lift;
    const long quantum = std::max(wholeQuantum + BitLength(whole) - bits, smallestQuantum);
    const long dropped = quantum - wholeQuantum;
    // Only the smallest quantum can leave the value below half a step, which rounds to 0.
    if (dropped > BitLength(whole)) return {0, quantum};
    Integer significand = whole >> dropped;
    const Integer rest = whole - Integer(significand << dropped);
    const Integer half = Integer(1) << (dropped - 1);
    if (rest > half || (rest == half && (inexact || (significand & Integer(1)) != 0)))
        significand += 1;
    if (BitLength(significand) > bits) return {significand >> 1, quantum + 1};  // 2^bits
    return {significand, quantum};
}

// The largest extended value is (2^64 - 1) × 2^16320, the largest double (2^53 - 1) × 2^971.
constexpr long kExtendedBits = 64, kSmallestExtendedQuantum = -16445,
               kLargestExtendedQuantum = 16320;
constexpr long kDoubleBits = 53, kSmallestDoubleQuantum = -1074, kLargestDoubleQuantum = 971;

// digits × 10^scale, which is above 0, rounded to the extended format, then to a double.
template <typename Integer>
Parsed Magnitude(const std::string &digits, long scale) {
    // 10^scale = 5^scale × 2^scale: the power of two goes to the exponent.
    const Integer significand = FromDigits<Integer>(digits);
    const Integer five = PowerOfFive<Integer>(std::labs(scale));
    const auto extended =
        scale >= 0 ? Round(Integer(significand * five), Integer(1), scale, kExtendedBits,
                           kSmallestExtendedQuantum)
                   : Round(significand, five, scale, kExtendedBits, kSmallestExtendedQuantum);
    if (extended.quantum > kLargestExtendedQuantum) return {Outcome::NotANumber, 0};
    if (extended.significand == 0) return {Outcome::Value, 0};
    const auto binary = Round(extended.significand, Integer(1), extended.quantum, kDoubleBits,
                              kSmallestDoubleQuantum);
    if (binary.quantum > kLargestDoubleQuantum) return {Outcome::Overflow, 0};
    return {Outcome::Value,
            std::ldexp(ToDouble(binary.significand), static_cast<int>(binary.quantum))};
}

// The 128-bit integers hold every step for at most 19 digits (below 2^64) and a scale in
// [-26, 27]: 5^27 < 2^63 keeps a product below 2^127, and a quotient's dividend has 66
// bits more than 5^26 < 2^61. The second rounding starts from 64 bits.
constexpr size_t kWideDigits = 19;
constexpr long kSmallestWideScale = -26, kLargestWideScale = 27;

}  // namespace

Parsed ExactValue(const NumberText &pieces) {
    // The digits from the first nonzero one to the last, and the power of ten they scale by.
    std::string digits = pieces.whole + pieces.fraction;
    long scale = pieces.exponent - static_cast<long>(pieces.fraction.size());
    const size_t last = digits.find_last_not_of('0');
    const double sign = pieces.negative ? -1.0 : 1.0;
    if (last == std::string::npos) return {Outcome::Value, sign * 0.0};
    scale += static_cast<long>(digits.size() - last - 1);
    digits.erase(last + 1);
    digits.erase(0, digits.find_first_not_of('0'));

    const bool wide =
        digits.size() <= kWideDigits && scale >= kSmallestWideScale && scale <= kLargestWideScale;
    Parsed magnitude = wide ? Magnitude<Wide>(digits, scale) : Magnitude<mpz_class>(digits, scale);
    magnitude.value *= sign;
    return magnitude;
}

}  // namespace reference
