// The main of the Qt tests: GoogleTest under the program's own application object.
#include <gtest/gtest.h>

#include "app/application.h"
#include "known_skips.h"

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    CheckSkips();
    // Also when CTest lists the tests, which it does without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
