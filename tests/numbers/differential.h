#pragma once
// What the differential tests of the extended format on integers share: how many cases they
// run, and an outcome as the bits of a result or the failure raised instead.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string_view>

#include "numbers/soft_extended.h"

namespace differential {

using numbers::SoftExtended;

constexpr long kDefaultPairs = 10'000'000;

// PHYSCALC_DIFFERENTIAL_PAIRS, where set, instead of the default.
inline long Pairs(long defaultPairs) {
    const char *text = std::getenv("PHYSCALC_DIFFERENTIAL_PAIRS");
    return text ? std::atol(text) : defaultPairs;
}

// The ten bytes of the format, or a failure the checks raised.
struct Outcome {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    std::string_view failure;

    bool operator==(const Outcome &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Outcome &outcome) {
    if (!outcome.failure.empty()) return out << outcome.failure;
    return out << std::hex << outcome.signExponent << ':' << outcome.significand << std::dec;
}

inline Outcome Of(long double value) {
    Outcome outcome;
    std::memcpy(&outcome.significand, &value, 8);
    std::memcpy(&outcome.signExponent, reinterpret_cast<const char *>(&value) + 8, 2);
    return outcome;
}

inline Outcome Of(SoftExtended value) {
    return {static_cast<std::uint16_t>((value.negative() ? 0x8000 : 0) | value.exponent()),
            value.significand(), {}};
}

inline Outcome Of(double value) { return {0, std::bit_cast<std::uint64_t>(value), {}}; }

}  // namespace differential
