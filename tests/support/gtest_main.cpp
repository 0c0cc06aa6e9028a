// The main of the tests without Qt.
#include <gtest/gtest.h>

#include "known_skips.h"

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    CheckSkips();
    return RUN_ALL_TESTS();
}
