// The main of the Qt tests: GoogleTest under the program's own application object, made in
// a process whose arithmetic was disturbed first, as a program may be started.
#include "qt_main.h"

#include <gtest/gtest.h>

#include "app/application.h"
#include "known_skips.h"

namespace {

ArithmeticModes modesAfterStartUp;

}  // namespace

ArithmeticModes ModesAfterStartUp() { return modesAfterStartUp; }

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    CheckSkips();
    // Also when CTest lists the tests, which it does without the tests' environment, and
    // when the program is run by hand: Qt's offscreen platform with a 1920 × 1080 screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", PHYSCALC_TEST_PLATFORM);
    DisturbArithmetic();
    app::Application application(argc, argv);
    modesAfterStartUp = CurrentModes();
    return RUN_ALL_TESTS();
}
