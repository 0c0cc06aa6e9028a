/*
 * Checks, by the units' control registers and by computed results, that
 * EstablishExtendedArithmetic alone restores 64-bit precision and rounding to nearest after
 * DisturbArithmetic.
 */
#include <gtest/gtest.h>

#include "arithmetic_modes.h"
#include "numbers/extended.h"
#include "rounding_probes.h"

namespace {

TEST(Arithmetic, IsEstablishedInBothUnitsFrom53BitsRoundingTowardZero) {
    DisturbArithmetic();
    EXPECT_EQ(TinyAfterOne(), 0.0);
    EXPECT_EQ(OneLessTiny(), 1 - 0x1p-53);

    numbers::EstablishExtendedArithmetic();
    EXPECT_EQ(CurrentModes(), kExtendedToNearest);
    EXPECT_EQ(TinyAfterOne(), 0x1p-60);
    EXPECT_EQ(OneLessTiny(), 1.0);
}

}  // namespace
