// Where a dialog goes when it becomes visible while a window on another monitor is active.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/main_window.h"
#include "ui/monitor_rule.h"
#include "program_fixture.h"

namespace {

const QRect kLeft{0, 0, 1920, 1080};
const QRect kRight{1920, 0, 1280, 1024};

TEST(MonitorRule, MovesOntoTheActiveMonitorKeepingTheOffsetWhereItFits) {
    const struct {
        const char *name;
        QRect dialog;
        QRect active;
        QPoint expected;
    } rows[] = {
        {"same monitor: stays", {1245, 355, 299, 237}, kLeft, {1245, 355}},
        {"to the right monitor, offset kept", {100, 200, 299, 237}, kRight, {2020, 200}},
        {"kept inside the right and bottom edges", {1700, 900, 299, 237}, kRight, {2901, 787}},
        {"mostly on the right monitor: from there", {1800, 100, 300, 200}, kLeft, {-120, 100}},
        {"on no monitor: from the nearest", {4000, 100, 300, 200}, kLeft, {1620, 100}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ui::PlaceOnActiveMonitor(row.dialog, {kLeft, kRight}, row.active), row.expected)
            << row.name;
}

// Windows at their designed places on the screens pupils have, less a taskbar of 40 pixels:
// those that fit stay, the others move just as far as they must.
TEST(WorkArea, KeepsTheDesignedPlaceWhereTheWindowFitsAndMovesItJustInsideWhereNot) {
    const QRect fullHd{0, 0, 1920, 1040}, laptop{0, 0, 1366, 728}, at150{0, 0, 1280, 688};
    const struct {
        const char *name;
        QRect window;
        QRect workArea;
        QPoint expected;
    } rows[] = {
        {"Form3 on a 1920 × 1080 screen: stays", {1245, 355, 299, 237}, fullHd, {1245, 355}},
        {"the main window on 1366 × 768: stays", {471, 168, 540, 360}, laptop, {471, 168}},
        {"Form3 on 1366 × 768: left just enough", {1245, 355, 299, 237}, laptop, {1067, 355}},
        {"Form12 at 150 % of 1920 × 1080: left", {1180, 125, 338, 304}, at150, {942, 125}},
        {"right and bottom edges out: left and up", {1200, 600, 299, 237}, at150, {981, 451}},
        {"on the right-hand monitor: stays", {2020, 100, 299, 237}, kRight, {2020, 100}},
        {"left of the work area: right onto it", {-120, 100, 300, 200}, fullHd, {0, 100}},
        {"above the work area: down onto it", {100, -50, 300, 200}, fullHd, {100, 0}},
        {"larger than the work area: its top left there", {900, 300, 1400, 800}, laptop, {0, 0}},
        {"no work area known: stays", {5000, 0, 10, 10}, {}, {5000, 0}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ui::FitInWorkArea(row.window, row.workArea), row.expected) << row.name;
}

// Run with two virtual screens (see CMakeLists.txt); with one it has nothing to show.
class TwoScreens : public ProgramTest {};

TEST_F(TwoScreens, ADialogOpensOnTheMonitorOfTheActiveWindow) {
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2) GTEST_SKIP() << "one screen";
    // The main window on the second screen; Form3 is designed for the first.
    app::TForm1 &main = program().mainWindow();
    main.move(screens[1]->geometry().topLeft() + QPoint(10, 10));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    dialogs::FormulaDialog &dialog = open("Form3");
    EXPECT_TRUE(screens[1]->geometry().contains(dialog.frameGeometry()));
}

}  // namespace
