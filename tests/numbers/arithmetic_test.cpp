#include <gtest/gtest.h>

#include "arithmetic_modes.h"
#include "numbers/numbers.h"

using namespace numbers;

namespace {

const NumberFormat kComma(U',');

TEST(Arithmetic, DivisionFailures) {
    EXPECT_THROW(Ext(5) / 0.0, EZeroDivide);
    EXPECT_THROW(Ext(-5) / 0.0, EZeroDivide);
    EXPECT_THROW(Ext(5) / -0.0, EZeroDivide);
    EXPECT_THROW(Ext(0) / 0.0, EInvalidOp);
    EXPECT_EQ(Store(Ext(0) / 5), 0);
}

TEST(Arithmetic, SquareRoot) {
    EXPECT_THROW(Sqrt(Ext(-4)), EInvalidOp);
    EXPECT_EQ(Store(Sqrt(Ext(0))), 0);
    EXPECT_EQ(Store(Sqrt(Ext(4))), 2);
}

TEST(Arithmetic, OnlyTheStoredValueCanOverflow) {
    EXPECT_THROW(Store(Ext(1e200) * 1e200), EOverflow);
    EXPECT_EQ(FormatNumber(Store(Ext(1e200) * 1e200 / 1e300), kComma), "1E100");
    EXPECT_EQ(Store(Ext(1e-200) * 1e-200), 0);
}

TEST(Arithmetic, PiHasTheExtendedFormatsPrecision) {
    EXPECT_EQ(kPi.value(), 0xC90FDAA22168C235p-62L);
    EXPECT_EQ(Store(kPi), 3.141592653589793);
    // Beyond the double nearest π, by about 1.2e-16.
    EXPECT_GT(kPi.value(), static_cast<long double>(3.141592653589793));
}

TEST(Arithmetic, ExpressionsKeepExtendedPrecisionUntilStored) {
    // In doubles 1e16 + 1 - 1e16 is 0; in the extended format it is 1.
    EXPECT_EQ(Store(Ext(1e16) + 1.0 - 1e16), 1);
}

// 1 + 2^-60 - 1 in Ext, from operands the compiler cannot fold: 2^-60 beside 1 needs a
// 64-bit significand, in 53 bits the sum rounds to 1.
long double TinyAfterOne() {
    volatile double one = 1, tiny = 0x1p-60;
    return (Ext(one) + tiny - one).value();
}

// 1 - 2^-60 in doubles: 1 when rounded to nearest, the double below 1 when toward zero.
double OneLessTiny() {
    volatile double one = 1, tiny = 0x1p-60;
    return one - tiny;
}

TEST(Arithmetic, IsEstablishedInBothUnitsFrom53BitsRoundingTowardZero) {
    DisturbArithmetic();
    EXPECT_EQ(TinyAfterOne(), 0.0L);
    EXPECT_EQ(OneLessTiny(), 1 - 0x1p-53);

    EstablishExtendedArithmetic();
    EXPECT_EQ(CurrentModes(), kExtendedToNearest);
    EXPECT_EQ(TinyAfterOne(), 0x1p-60L);
    EXPECT_EQ(OneLessTiny(), 1.0);
}

}  // namespace
