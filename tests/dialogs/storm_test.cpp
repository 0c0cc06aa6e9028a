// A long seeded random sequence of real key and mouse events over every dialog, with the
// message boxes answered at once. After every event: at most one error box, and only from a
// solve pass; a failed pass left every field as it was; a pass that succeeded wrote exactly
// one field when one was empty, and none otherwise.
//
//   PHYSCALC_STORM_SEED=7 PHYSCALC_STORM_EVENTS=100000 build/tests/dialogs_test --gtest_filter=Storm.*
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <random>

#include "app/main_window.h"
#include "formulas/registry.h"
#include "program_fixture.h"

namespace {

// An unset variable and one that is not a whole number both give the fallback, without a message.
// A value of 0 is a valid setting and is kept.
int Setting(const char *name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Gives for example "m='200' q='' ", in order of name. The quotes make empty texts and stray
// spaces visible in a failure message.
std::string Describe(const std::map<std::string, QString> &texts) {
    std::string out;
    for (const auto &[name, text] : texts) out += name + "='" + text.toStdString() + "' ";
    return out;
}

class Storm : public ProgramTest {
protected:
    // Every random choice draws from this one generator, so a seed repeats a run. Adding, removing
    // or reordering a draw changes everything after it, and an old seed then no longer leads to
    // the same failure.
    std::mt19937 random{static_cast<unsigned>(Setting("PHYSCALC_STORM_SEED", 1))};

    // Gives 0 to n - 1 with equal chance; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    template <class Choices>
    const auto &oneOf(const Choices &choices) {
        // Returns a reference into the container, which must not be empty and must outlive the use
        // of the result.
        return choices[below(static_cast<int>(choices.size()))];
    }

    void openAny() { open(oneOf(tables)); }

    // One user action at random.
    void act() {
        static const std::vector<QString> texts{"1", "25", "0", ",", ".", "e", "E", "-", "+", " ",
                                                "к", "К", "г", "м", "М", "ч", "с", "x", "Дж", "1e300",
                                                "2,5", "-4", "1e-400", "9999999999999999999999"};
        static const std::vector<int> keys{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape,
                                           Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete,
                                           Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right,
                                           Qt::Key_F4, Qt::Key_Home, Qt::Key_End};
        static const std::vector<Qt::KeyboardModifiers> enterModifiers{
            Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier,
            Qt::ShiftModifier, Qt::AltModifier};
        // The limits below are cumulative percentages: 3 open a dialog, 1 closes and reopens, 16
        // fill a field, 20 type, 15 press Enter, 2 select all, 23 press another key and 20 click.
        const int choice = below(100);
        if (choice < 3) {
            openAny();
        } else if (choice < 4) {
            dialog_->close();
            openAny();
        } else if (choice < 20) {
            // A number in a field, often enough that passes succeed too.
            const auto &quantity = oneOf(dialog_->table().quantities);
            // Three times in four a number from 1 to 1000, otherwise the field is emptied, so that
            // passes find something to solve.
            user::Fill(field(quantity.symbol.id), below(4) ? QString::number(below(1000) + 1) : "");
        } else if (choice < 40) {
            user::Type(oneOf(texts));
        } else if (choice < 55) {
            user::Press(Qt::Key_Return, oneOf(enterModifiers));
        } else if (choice < 57) {
            // Whatever is typed next replaces the selected text instead of being added to it.
            user::Press(Qt::Key_A, Qt::ControlModifier);
        } else if (choice < 80) {
            user::Press(oneOf(keys));
        } else {
            const QList<QWidget *> controls =
                dialog_->findChild<QWidget *>("Button1")->parentWidget()->findChildren<QWidget *>(
                    Qt::FindDirectChildrenOnly);
            QWidget *target = controls[below(static_cast<int>(controls.size()))];
            if (!target->isVisible()) return;
            const QPoint at(below(target->width()), below(target->height()));
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        }
    }

    // Filled by the test before the first openAny(), which can't choose from an empty list.
    std::vector<const char *> tables;
};

TEST_F(Storm, LeavesEveryFieldAsTheRulesSay) {
    for (const formulas::DialogTable *table : formulas::Registry()) tables.push_back(table->name);
    const int events = Setting("PHYSCALC_STORM_EVENTS", 3000);
    int passes = 0, clears = 0, failures = 0;
    // Keys reach whichever window has the focus, which need not be the dialog last opened.
    const dialogs::FormulaDialog *passedIn = nullptr;
    for (const auto &dialog : program().dialogs()) {
        // The dialog is captured by value, so each connection remembers its own and passedIn names
        // the one whose button was clicked.
        QObject::connect(dialog->findChild<QPushButton *>("Button1"), &QPushButton::clicked,
                         [&passes, &passedIn, d = dialog.get()] { ++passes, passedIn = d; });
        QObject::connect(dialog->findChild<QPushButton *>("Button2"), &QPushButton::clicked,
                         [&clears] { ++clears; });
    }
    openAny();
    QElapsedTimer clock;
    clock.start();
    for (int event = 0; event < events; ++event) {
        std::map<const dialogs::FormulaDialog *, std::map<std::string, QString>> textsBefore;
        // Every dialog is recorded, since it is not known before the event which one will run a
        // pass.
        for (const auto &dialog : program().dialogs()) textsBefore[dialog.get()] = FieldTexts(*dialog);
        const int passesBefore = passes, clearsBefore = clears;
        const size_t boxesBefore = recorder_->boxes.size();
        act();
        int errors = 0;
        for (size_t i = boxesBefore; i < recorder_->boxes.size(); ++i)
            errors += recorder_->boxes[i].kind == ui::BoxRequest::Kind::Error;
        failures += errors;
        const int ran = passes - passesBefore;
        ASSERT_LE(ran, 1) << "event " << event;
        // With no pass this allows no error box at all, and with one pass at most one.
        ASSERT_LE(errors, ran) << "event " << event << ": an error box without a solve pass";
        // An event that also cleared the fields is left out, because the texts then changed for
        // another reason than the solve.
        if (!ran || clears != clearsBefore) continue;
        const auto &texts = textsBefore[passedIn];
        const auto after = FieldTexts(*passedIn);
        if (errors) {
            ASSERT_EQ(after, texts) << "event " << event << ": a failed pass changed a field";
            continue;
        }
        int changed = 0, empty = 0;
        for (const auto &[name, text] : texts) {
            changed += after.at(name) != text;
            empty += text.isEmpty();
        }
        // Any number of empty fields gives 1 here: a pass that raised no error may write a single
        // field. With none empty, nothing may change.
        ASSERT_EQ(changed, empty ? 1 : 0)
            << "event " << event << " in " << passedIn->objectName().toStdString() << ": "
            << Describe(texts) << " became " << Describe(after);
    }
    std::printf("storm: %d events, %d passes, %d error boxes, %.1f s\n", events, passes, failures,
                clock.elapsed() / 1000.0);
}

}  // namespace
