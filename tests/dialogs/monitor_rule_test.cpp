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
    EXPECT_EQ(ui::PlaceOnActiveMonitor({5000, 0, 10, 10}, {kLeft}, kLeft), QPoint(5000, 0));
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
