#include <gtest/gtest.h>

#include "arithmetic_modes.h"
#include "numbers/extended.h"
#include "rounding_probes.h"

namespace {

// Ext on integers keeps its 64 bits whatever the x87 unit's modes; the doubles are still
// put back to rounding to nearest.
TEST(Arithmetic, IsEstablishedForTheDoublesAndNeedsNoX87Mode) {
    const ArithmeticModes before = CurrentModes();
    DisturbArithmetic();
    EXPECT_EQ(TinyAfterOne(), 0x1p-60);
    EXPECT_EQ(OneLessTiny(), 1 - 0x1p-53);

    numbers::EstablishExtendedArithmetic();
    EXPECT_EQ(TinyAfterOne(), 0x1p-60);
    EXPECT_EQ(OneLessTiny(), 1.0);
    SetModes(before);
}

}  // namespace
