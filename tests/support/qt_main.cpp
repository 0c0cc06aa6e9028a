// The main of the Qt tests: GoogleTest under the program's own application object.
#include <gtest/gtest.h>

#include "app/application.h"

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Also when CTest lists the tests, which it does without the tests' environment, and
    // when the program is run by hand: Qt's offscreen platform with a 1920 × 1080 screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", PHYSCALC_TEST_PLATFORM);
    app::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
