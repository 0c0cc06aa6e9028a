#pragma once
// Unsigned integers of any size, for the exact comparisons of the decimal conversion:
//   BigInteger::FromDecimal("18446744073709551616") == BigInteger(1) << 64
//   BigInteger::PowerOfFive(3) == BigInteger(125)
//   (BigInteger(3) << 100).top() -> {0xC000000000000000, 38}: 3 × 2^100 = 0xC0… × 2^38

#include <compare>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace numbers {

class BigInteger {
public:
    explicit BigInteger(unsigned __int128 value = 0);
    // Of decimal digits alone.
    static BigInteger FromDecimal(std::string_view digits);
    static BigInteger PowerOfFive(long exponent);

    BigInteger &operator*=(const BigInteger &factor);
    BigInteger &operator<<=(long bits);
    friend BigInteger operator<<(BigInteger value, long bits) { return value <<= bits; }
    friend std::strong_ordering operator<=>(const BigInteger &a, const BigInteger &b);
    friend bool operator==(const BigInteger &a, const BigInteger &b) = default;

    // The top 64 bits with the highest set, truncated, and the power of two that scales them
    // to about the value (exactly where it has 64 bits or fewer); {0, 0} for zero.
    std::pair<std::uint64_t, long> top() const;

private:
    long bitLength() const;
    // *this = *this × factor + addend
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void trim();

    std::vector<std::uint32_t> limbs_;  // the lowest first, no zero at the top
};

}  // namespace numbers
