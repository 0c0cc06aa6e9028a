// Decimal texts to the extended format on integers against glibc's strtold on the x87 unit's
// format: random digits, and the exact midpoints between neighbouring extended values with a
// digit more either side of them, on which only an exact comparison decides.
// PHYSCALC_DIFFERENTIAL_PAIRS / 100 texts.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "arithmetic_modes.h"
#include "differential.h"
#include "numbers/decimal_extended.h"

namespace {

using namespace differential;

class DecimalCases {
public:
    std::pair<std::string, long> next() {
        if (random_() % 2) return randomDigits();
        return nearMidpoint();
    }

private:
    std::pair<std::string, long> randomDigits() {
        const int length = 1 + static_cast<int>(random_() % (random_() % 8 ? 40 : 700));
        std::string digits(1, static_cast<char>('1' + random_() % 9));
        for (int i = 1; i < length; ++i) digits += static_cast<char>('0' + random_() % 10);
        const long leading = -340 + static_cast<long>(random_() % (4932 + 341));
        return {digits, leading - (length - 1)};
    }

    std::pair<std::string, long> nearMidpoint() {
        // (2s + 1) × 2^(unit − 1) for a significand s and a unit of moderate size mostly.
        const std::uint64_t s = random_() | std::uint64_t{1} << 63;
        const long unit = random_() % 16 ? -70 - static_cast<long>(random_() % 140)
                                         : -1100 + static_cast<long>(random_() % 16000);
        mpz_class odd(std::to_string(s));
        odd = odd * 2 + 1;
        long scale = 0;
        if (unit - 1 >= 0) {
            odd <<= unit - 1;
        } else {
            mpz_class five;
            mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(1 - unit));
            odd *= five;
            scale = unit - 1;
        }
        std::string digits = odd.get_str();
        switch (random_() % 3) {
            case 0:
                digits += '1';
                --scale;
                break;  // just above
            case 1: {   // just below
                mpz_class below = odd * 10 - 1;
                digits = below.get_str();
                --scale;
                break;
            }
            default:
                break;  // on it
        }
        // The leading digit's exponent must be within the range a text reaches this with.
        const long leading = static_cast<long>(digits.size()) - 1 + scale;
        if (leading < -340 || leading > 4932) return randomDigits();
        return {digits.substr(0, digits.find_last_not_of('0') + 1),
                scale + static_cast<long>(digits.size() - 1 - digits.find_last_not_of('0'))};
    }

    std::mt19937_64 random_{7};
};

TEST(SoftExtendedDecimal, MatchesStrtold) {
    SetModes(kExtendedToNearest);
    DecimalCases cases;
    long differences = 0;
    std::string first;
    const long count = Pairs(kDefaultPairs) / 100;
    for (long i = 0; i < count; ++i) {
        const auto [digits, scale] = cases.next();
        const std::string text = digits + "e" + std::to_string(scale);
        const Outcome hard = Of(std::strtold(text.c_str(), nullptr));
        const Outcome soft = Of(numbers::DecimalToExtended(digits, scale));
        if (hard == soft) continue;
        if (differences++ < 5) {
            std::ostringstream out;
            out << "\n  " << text.substr(0, 60) << ": x87 " << hard << ", soft " << soft;
            first += out.str();
        }
    }
    EXPECT_EQ(differences, 0) << "of " << count << first;
}

}  // namespace
