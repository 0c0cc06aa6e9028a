#include <gtest/gtest.h>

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
    EXPECT_EQ(Store(kPi), 3.141592653589793);
    // Beyond the double nearest π by about 1.2e-16, the rest of 0xC90FDAA22168C235p-62.
    EXPECT_EQ(Store(kPi - 3.141592653589793), 0x235p-62);
}

TEST(Arithmetic, ExpressionsKeepExtendedPrecisionUntilStored) {
    // In doubles 1e16 + 1 - 1e16 is 0; in the extended format it is 1.
    EXPECT_EQ(Store(Ext(1e16) + 1.0 - 1e16), 1);
}

}  // namespace
