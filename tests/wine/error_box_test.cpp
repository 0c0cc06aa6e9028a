// The error box on Windows' own message box (Qt's windows platform, under Wine on a desktop
// of its own: error_box.py), as the program shows it over a dialog with the focus in a field,
// the main window beside it. While it stands, each row does what a pupil or Windows may do;
// after OK every window is enabled, the dialog is active again and the focus back in its
// field, and there was never more than the one box.
#include <windows.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "ui/message_box.h"

namespace {

const wchar_t kCaption[] = L"physcalc";

HWND Native(QWidget &window) { return reinterpret_cast<HWND>(window.winId()); }

QString TitleOf(HWND window) {
    wchar_t title[256] = L"";
    if (window) GetWindowTextW(window, title, 256);
    return QString::fromWCharArray(title);
}

std::vector<HWND> Boxes() {
    std::vector<HWND> found;
    for (HWND box = nullptr; (box = FindWindowExW(nullptr, box, L"#32770", kCaption));)
        if (IsWindowVisible(box)) found.push_back(box);
    return found;
}

// Runs the steps one after another from the program's event loop, which the box's modal loop
// goes on serving; each waits until its condition holds, ten seconds at most.
class Steps {
public:
    using Step = std::function<bool()>;  // true when done
    explicit Steps(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { next(); });
        timer_.start(50);
    }
    bool finished() const { return at_ == steps_.size(); }
    size_t at() const { return at_; }
    int mostBoxes() const { return mostBoxes_; }
    void look() { mostBoxes_ = std::max(mostBoxes_, static_cast<int>(Boxes().size())); }

private:
    void next() {
        look();
        if (finished() || running_) return;
        running_ = true;  // a step may enter a modal loop that serves this timer
        if (steps_[at_]()) ++at_;
        running_ = false;
    }
    std::vector<Step> steps_;
    size_t at_ = 0;
    bool running_ = false;
    int mostBoxes_ = 0;
    QTimer timer_;
};

struct Program {
    QWidget main;
    QWidget dialog;
    QLineEdit *first = new QLineEdit(&dialog);
    QLineEdit *field = new QLineEdit(&dialog);

    Program() {
        main.setWindowTitle("Вычисление физических формул");
        main.setGeometry(100, 100, 500, 300);
        dialog.setWindowTitle("Закон Ома");
        dialog.setGeometry(300, 200, 300, 150);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(first);
        layout->addWidget(field);
        main.show();
        dialog.show();
        dialog.activateWindow();
        field->setFocus();
    }
    std::vector<HWND> windows() { return {Native(main), Native(dialog)}; }
    bool disabled() {
        for (HWND window : windows())
            if (IsWindowEnabled(window)) return false;
        return true;
    }
    void fail() { ui::ShowBox({ui::BoxRequest::Kind::Error, &dialog, "physcalc", "Ошибка."}); }
};

// What a row does while the box stands, before OK is pressed.
struct Row {
    const char *name;
    std::function<std::vector<Steps::Step>(Program &)> whileShown;
};

const Row kRows[] = {
    {"a single box", [](Program &) { return std::vector<Steps::Step>{}; }},
    {"a second failure while the first stands",
     [](Program &program) {
         return std::vector<Steps::Step>{
             [&program] {
                 program.fail();
                 return true;
             },
             // The first box still holds the program.
             [&program] { return Boxes().size() == 1 && program.disabled(); },
         };
     }},
    {"the owner minimised and restored while it stands",
     [](Program &program) {
         return std::vector<Steps::Step>{
             [&program] {
                 // Windows hides the windows it owns with it (SW_PARENTCLOSING), Wine not.
                 ShowWindow(Native(program.dialog), SW_MINIMIZE);
                 ShowOwnedPopups(Native(program.dialog), FALSE);
                 return true;
             },
             [&program] { return IsIconic(Native(program.dialog)) && Boxes().empty(); },
             [&program] {
                 ShowWindow(Native(program.dialog), SW_RESTORE);
                 ShowOwnedPopups(Native(program.dialog), TRUE);  // SW_PARENTOPENING
                 return true;
             },
             // Shown again with its owner, the box is still modal.
             [&program] {
                 return !IsIconic(Native(program.dialog)) && Boxes().size() == 1 &&
                        program.disabled();
             },
         };
     }},
};

TEST(ErrorBox, GivesEveryWindowTheActivationAndTheFocusBackWhateverHappenedWhileItStood) {
    for (const Row &row : kRows) {
        SCOPED_TRACE(row.name);
        Program program;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.dialog));
        ASSERT_EQ(QApplication::focusWidget(), program.field);

        std::vector<Steps::Step> steps{[] { return Boxes().size() == 1; },
                                       [&program] { return program.disabled(); }};
        for (auto &step : row.whileShown(program)) steps.push_back(step);
        // OK, as a click on it gives it: every box there is.
        steps.push_back([] {
            for (HWND box : Boxes()) PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        });
        Steps driver(steps);
        QTimer deadline;
        deadline.setSingleShot(true);
        // Qt gives no timer's slot a second time while it runs: a step that shows a box waits
        // for this one.
        QObject::connect(&deadline, &QTimer::timeout, [&driver] {
            driver.look();
            for (HWND box : Boxes()) PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        deadline.start(10000);
        program.fail();
        deadline.stop();

        EXPECT_TRUE(driver.finished()) << "step " << driver.at() << " of " << steps.size()
                                       << " did not come true within ten seconds";
        EXPECT_EQ(driver.mostBoxes(), 1);
        for (HWND window : program.windows()) EXPECT_TRUE(IsWindowEnabled(window));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&program.dialog));
        EXPECT_EQ(TitleOf(GetActiveWindow()), TitleOf(Native(program.dialog)));
        EXPECT_EQ(QApplication::focusWidget(), program.field);
    }
}

}  // namespace
