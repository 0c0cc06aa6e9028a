/*
 * Does exact unsigned arithmetic on 32-bit limbs, lowest first, with 64-bit intermediates catching
 * the carries. Zero is the empty limb vector, and the top limb is otherwise nonzero; comparison
 * and bit length rely on this, so the arithmetic ends by trimming. Decimal digits and powers of
 * five are built up by repeated small multiplications, and large products and shifts work on whole
 * limb vectors.
 */
#include "numbers/big_integer.h"

#include <algorithm>
#include <bit>
#include <compare>

namespace numbers {

BigInteger::BigInteger(unsigned __int128 value) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigInteger BigInteger::FromDecimal(std::string_view digits) {
    constexpr size_t kChunk = 9;  // 10^9 fits a limb
    BigInteger value;
    // The scale follows the chunk's length, so a short last chunk works too: "1234567890" gives
    // 123456789, then × 10 + 0.
    for (size_t at = 0; at < digits.size(); at += kChunk) {
        const std::string_view chunk = digits.substr(at, kChunk);
        std::uint32_t scale = 1, part = 0;
        for (const char digit : chunk) {
            scale *= 10;
            part = part * 10 + static_cast<std::uint32_t>(digit - '0');
        }
        value.multiplyAdd(scale, part);
    }
    return value;
}

BigInteger BigInteger::PowerOfFive(long exponent) {
    constexpr std::uint32_t kFiveToThe13 = 1220703125;  // the largest power of five in a limb
    BigInteger value(1);
    for (; exponent >= 13; exponent -= 13) value.multiplyAdd(kFiveToThe13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    value.multiplyAdd(rest, 0);
    return value;
}

void BigInteger::multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t &limb : limbs_) {
        // Cannot overflow: (2^32 − 1)² plus a carry below 2^32 stays under 2^64.
        carry += std::uint64_t{limb} * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
}

BigInteger &BigInteger::operator*=(const BigInteger &factor) {
    std::vector<std::uint32_t> product(limbs_.size() + factor.limbs_.size(), 0);
    for (size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (size_t j = 0; j < factor.limbs_.size(); ++j) {
            // At most (2^32 − 1)² + 2·(2^32 − 1) = 2^64 − 1, which just fits.
            carry += std::uint64_t{limbs_[i]} * factor.limbs_[j] + product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    limbs_ = std::move(product);
    trim();
    return *this;
}

BigInteger &BigInteger::operator<<=(long bits) {
    if (limbs_.empty() || bits == 0) return *this;
    const auto whole = static_cast<size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    // A part of 0 would shift a limb by 32 below, which is undefined.
    if (part != 0) {
        limbs_.push_back(0);
        // From the top down, so that each limb takes its low bits from a neighbour not yet
        // shifted.
        for (size_t i = limbs_.size() - 1; i > 0; --i)
            limbs_[i] = limbs_[i] << part | limbs_[i - 1] >> (32 - part);
        limbs_[0] <<= part;
    }
    limbs_.insert(limbs_.begin(), whole, 0);
    trim();
    return *this;
}

std::strong_ordering operator<=>(const BigInteger &a, const BigInteger &b) {
    // More limbs means a larger value only because no top limb is zero.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
}

long BigInteger::bitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<long>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
}

std::pair<std::uint64_t, long> BigInteger::top() const {
    if (limbs_.empty()) return {0, 0};
    const long shift = bitLength() - 64;
    // The three top limbs hold the 64 bits wanted.
    unsigned __int128 high = 0;
    const size_t count = std::min<size_t>(limbs_.size(), 3);
    for (size_t i = 0; i < count; ++i) high = high << 32 | limbs_[limbs_.size() - 1 - i];
    // Three limbs with a nonzero top one have at least 65 bits. For 3 × 2^100, shift is 38 and
    // below 32, so high moves right by 6; for 1, it moves left by 63.
    const long below = static_cast<long>(limbs_.size() - count) * 32;  // bits under `high`
    const long move = shift - below;
    return {static_cast<std::uint64_t>(move >= 0 ? high >> move : high << -move), shift};
}

void BigInteger::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace numbers
