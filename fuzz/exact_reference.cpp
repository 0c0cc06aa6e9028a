/*
 * Computes reference results for reading and writing decimal numbers, with rounding done on exact
 * integers, fractions or digit strings. ExactValue turns the pieces of a number into a GMP
 * fraction and sends it through RoundBinary twice, to 64 bits and then to 53, with a range check
 * after each. ExactFormat goes the other way, from a double's decimal expansion to at most 15
 * digits.
 */
#include "exact_reference.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace reference {
namespace {

// x > 0 rounded to `bits` significant bits, ties to even, on a grid no finer than
// 2^smallestQuantum: answers the significand and the exponent of its last bit.
std::pair<mpz_class, long> RoundBinary(const mpq_class &x, int bits, long smallestQuantum) {
    // The difference of the bit lengths is the binary exponent of x or one more, so the loops
    // below have little to correct. They end with 2^e <= x < 2^(e+1).
    long e = static_cast<long>(mpz_sizeinbase(x.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(x.get_den_mpz_t(), 2));
    const auto power = [](long exponent) {
        mpq_class p = 1;
        if (exponent >= 0) mpz_mul_2exp(p.get_num_mpz_t(), p.get_num_mpz_t(), exponent);
        else mpz_mul_2exp(p.get_den_mpz_t(), p.get_den_mpz_t(), -exponent);
        return p;
    };
    while (power(e) > x) --e;
    while (power(e + 1) <= x) ++e;
    // Near zero the smallest quantum wins, and the significand then has fewer than `bits` bits, as
    // subnormal numbers do.
    const long quantum = std::max(e - bits + 1, smallestQuantum);
    const mpq_class scaled = x / power(quantum);
    mpz_class whole = scaled.get_num() / scaled.get_den();
    const mpq_class rest = scaled - mpq_class(whole);
    // Rounding up can carry to 2^bits, one bit too long. The value is still right, and callers
    // compare values, not bit lengths.
    if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && mpz_odd_p(whole.get_mpz_t()))) ++whole;
    return {whole, quantum};
}

mpq_class Exact(const mpz_class &significand, long exponent) {
    mpq_class x(significand);
    if (exponent >= 0) mpz_mul_2exp(x.get_num_mpz_t(), x.get_num_mpz_t(), exponent);
    else mpz_mul_2exp(x.get_den_mpz_t(), x.get_den_mpz_t(), -exponent);
    x.canonicalize();
    return x;
}

}  // namespace

Parsed ExactValue(const NumberText &pieces) {
    const mpz_class digits(pieces.whole + pieces.fraction + "0", 10);  // "0": never empty
    // The denominator 10 takes the appended "0" out again: for 2.5 this is 250/10, and the scale
    // of -1 then makes it 5/2.
    mpq_class x(digits, 10);
    const long scale = pieces.exponent - static_cast<long>(pieces.fraction.size());
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
    if (scale >= 0) {
        x *= ten;
    } else {
        x /= ten;
    }
    x.canonicalize();
    const double sign = pieces.negative ? -1.0 : 1.0;
    // Zero must leave here, because the first loop of RoundBinary would never end for it. The sign
    // is kept, so a negative zero gives -0.0.
    if (x == 0) return {Outcome::Value, sign * 0.0};

    const auto [extended, extendedQuantum] = RoundBinary(x, 64, -16445);
    const mpq_class largestExtended = Exact((mpz_class(1) << 64) - 1, 16320);
    const mpq_class rounded = Exact(extended, extendedQuantum);
    if (rounded > largestExtended) return {Outcome::NotANumber, 0};
    if (rounded == 0) return {Outcome::Value, sign * 0.0};
    // This starts from the 64-bit result, not from x, and that can matter: 1 + 2^-53 + 2^-70 first
    // becomes 1 + 2^-53, a tie that now goes to 1, while rounding x directly would give 1 + 2^-52.
    const auto [binary, quantum] = RoundBinary(rounded, 53, -1074);
    if (Exact(binary, quantum) > Exact((mpz_class(1) << 53) - 1, 971)) return {Outcome::Overflow, 0};
    return {Outcome::Value, sign * std::ldexp(binary.get_d(), static_cast<int>(quantum))};
}

std::string ExactFormat(double value, const std::string &separator) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // glibc writes the exact expansion when asked for enough digits: a double has at most
    // 767 significant ones.
    std::vector<char> text(1000);
    std::snprintf(text.data(), text.size(), "%.800e", std::fabs(value));
    std::string digits;
    const char *c = text.data();
    for (; *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') digits += *c;
    long exponent = std::atol(c + 1) + 1;  // 0.D1D2… × 10^exponent

    const auto roundUp = [&](std::string &kept) {
        int at = static_cast<int>(kept.size()) - 1;
        while (at >= 0 && kept[at] == '9') kept[at--] = '0';
        if (at < 0) {
            // All digits were nines and are now zeros: 999 becomes 100 with the exponent one
            // higher, and the length stays the same.
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[at];
        }
    };
    std::string eighteen = digits.substr(0, 18);
    const std::string after = digits.substr(18);
    const bool tie = after[0] == '5' && after.find_first_not_of('0', 1) == std::string::npos;
    if (after[0] > '5' || (after[0] == '5' && !tie) || (tie && (eighteen.back() - '0') % 2 == 1))
        roundUp(eighteen);
    std::string fifteen = eighteen.substr(0, 15);
    if (eighteen[15] >= '5') roundUp(fifteen);
    while (fifteen.size() > 1 && fifteen.back() == '0') fifteen.pop_back();

    std::string out = value < 0 ? "-" : "";
    const long n = static_cast<long>(fifteen.size());
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) return out + "0" + separator + std::string(-exponent, '0') + fifteen;
        if (n <= exponent) return out + fifteen + std::string(exponent - n, '0');
        // The exponent counts the digits before the separator: "125" with exponent 2 is split into
        // "12" and "5".
        return out + fifteen.substr(0, exponent) + separator + fifteen.substr(exponent);
    }
    out += fifteen.substr(0, 1);
    if (n > 1) out += separator + fifteen.substr(1);
    return out + "E" + std::to_string(exponent - 1);
}

}  // namespace reference
