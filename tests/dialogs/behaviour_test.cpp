// What every formula dialog does, shown on the heat-of-combustion dialog: the solve pass's
// guards, the Enter rule and the other keys, typing into unit boxes, Clear, the help labels,
// focus, showing and closing, a written result's caret and Qt's own texts in a field.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "formulas/registry.h"
#include "program_fixture.h"

namespace {

// Each test starts with Form3 open: the fields q, m and Q, and one unit box, for m. A test that
// needs another dialog calls open() itself, and field(), box() and button() then look in that one.
class Behaviour : public ProgramTest {
protected:
    // The test framework calls only this override, so the base class's set-up has to be called by
    // name, and before open(), which works on what it prepares.
    void SetUp() override {
        ProgramTest::SetUp();
        open("Form3");
    }
    QPushButton *button(const char *name) const {
        return dialog_->findChild<QPushButton *>(QString::fromUtf8(name));
    }
    // q 46000000, m 2 in кг, Q empty: a pass writes 92000000 into Q.
    void fillHeatOfCombustion() {
        // Q is not touched here. A test that has already solved must empty it first, or no field
        // is left for a pass to write.
        user::Pick(box("m"), "кг");
        user::Fill(field("q"), "46000000");
        user::Fill(field("m"), "2");
    }
    // This holds just as well for a result left by an earlier pass, so it proves a new one only if
    // Q was empty before the key.
    bool computed() const { return field("Q")->text() == "92000000"; }
};

TEST_F(Behaviour, EnterInAFieldOrAClosedUnitBoxComputes) {
    // The box is the closed unit box of m; with its list open, Enter belongs to the list instead.
    for (QWidget *control : std::initializer_list<QWidget *>{field("q"), field("m"), box("m")}) {
        SCOPED_TRACE(control->objectName().toStdString());
        fillHeatOfCombustion();
        // From the second round on, Q still holds 92000000. Without this the check would succeed
        // with no pass run.
        field("Q")->clear();
        user::Click(control);
        user::Press(Qt::Key_Return);
        EXPECT_TRUE(computed());
    }
    // The keypad's Enter is a key code of its own in Qt, so it is tried apart from Return, with
    // the focus still in the unit box of the last round.
    field("Q")->clear();
    user::Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(computed());
}

TEST_F(Behaviour, EnterWithShiftCtrlOrAltDoesNothing) {
    fillHeatOfCombustion();
    // One filling serves all three rounds, since a stroke that does nothing leaves Q empty for the
    // next one.
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        user::Press(Qt::Key_Return, modifier);
        EXPECT_EQ(field("Q")->text(), "");
    }
}

TEST_F(Behaviour, EnterOnAButtonClicksThatButton) {
    fillHeatOfCombustion();
    // The focus is set directly, because a mouse click would itself press the button before Enter
    // is tried.
    button("Button1")->setFocus();
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(computed());
    button("Button2")->setFocus();
    user::Press(Qt::Key_Return);
    // All three fields were full after the pass, so empty ones show that Enter reached Button2 and
    // did not solve. The unit is no field text and stays.
    EXPECT_EQ(fieldTexts(), (std::map<std::string, QString>{{"q", ""}, {"m", ""}, {"Q", ""}}));
    EXPECT_EQ(box("m")->currentText(), "кг");
}

TEST_F(Behaviour, SpaceOnClearEmptiesTheFields) {
    fillHeatOfCombustion();
    button("Button2")->setFocus();
    user::Press(Qt::Key_Space);
    EXPECT_EQ(field("q")->text(), "");
    EXPECT_EQ(field("m")->text(), "");
}

TEST_F(Behaviour, AnOpenListTakesEnterAndEscapeItself) {
    fillHeatOfCombustion();
    user::Click(box("m"));
    user::Press(Qt::Key_F4);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // Home goes to the first item, г, so that Return has a choice to make other than the кг
    // already in the box.
    user::Press(Qt::Key_Home);
    user::Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box("m")->currentText(), "г");
    // With q and m filled and Q empty, a pass would have had all it needs: 2 г is 0,002 кг, which
    // gives 92000. The empty Q shows that the list kept the Enter for itself.
    EXPECT_EQ(field("Q")->text(), "");

    user::Click(box("m"));
    user::Press(Qt::Key_F4);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    user::Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The first Escape closed the list; this one finds no list open, and must not close the dialog
    // either.
    user::Press(Qt::Key_Escape);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(field("Q")->text(), "");
}

TEST_F(Behaviour, BothButtonsShowTheDefaultFrameUnlessOneHasTheFocus) {
    user::Click(field("q"));
    EXPECT_TRUE(button("Button1")->isDefault());
    EXPECT_TRUE(button("Button2")->isDefault());
    button("Button2")->setFocus();
    EXPECT_FALSE(button("Button1")->isDefault());
    EXPECT_TRUE(button("Button2")->isDefault());
    // Once the focus is on a control that is no button, Button1 gets its frame back.
    user::Click(box("m"));
    EXPECT_TRUE(button("Button1")->isDefault());
}

TEST_F(Behaviour, TabAndArrowsWalkTheTabOrderAndWrap) {
    // Button1 stands at both ends, so that the sixth Tab checks the step from the last control
    // back to the first.
    const std::vector<QWidget *> order{button("Button1"), field("q"), field("m"),
                                       field("Q"),        box("m"),   button("Button2"),
                                       button("Button1")};
    const auto focusIs = [](const QWidget *expected) {
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << QApplication::focusWidget()->objectName().toStdString() << " has the focus, not "
            << expected->objectName().toStdString();
    };
    button("Button1")->setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
        user::Press(Qt::Key_Tab);
        focusIs(order[i]);
    }
    user::Press(Qt::Key_Backtab);
    focusIs(button("Button2"));
    // Right and Down step forward, Left and Up back, in the same order as Tab and with the same
    // wrap. They are tried from the buttons only.
    user::Press(Qt::Key_Right);
    focusIs(button("Button1"));
    user::Press(Qt::Key_Down);
    focusIs(field("q"));
    button("Button1")->setFocus();
    user::Press(Qt::Key_Left);
    focusIs(button("Button2"));
    user::Press(Qt::Key_Up);
    focusIs(box("m"));
}

TEST_F(Behaviour, TypingCompletesAPrefixInTheTypedCase) {
    // A typed к is completed to кг with the added г selected, so that further typing replaces it.
    // К keeps its capital and becomes Кг. Nothing is added to т and кг, which are whole items
    // already, nor to x, which begins none.
    const struct {
        const char *typed;
        const char *text;
        const char *selected;
    } rows[] = {
        {"к", "кг", "г"}, {"К", "Кг", "г"}, {"т", "т", ""}, {"кг", "кг", ""}, {"x", "x", ""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        user::Fill(box("m"), QString::fromUtf8(row.typed));
        EXPECT_EQ(box("m")->currentText(), QString::fromUtf8(row.text));
        EXPECT_EQ(box("m")->lineEdit()->selectedText(), QString::fromUtf8(row.selected));
    }
    user::Fill(box("m"), "к");
    // The first Backspace removes just the selected г. The к left over must not be completed
    // again, or the text could never be deleted.
    user::Press(Qt::Key_Backspace);
    EXPECT_EQ(box("m")->currentText(), "к");
    user::Press(Qt::Key_Backspace);
    EXPECT_EQ(box("m")->currentText(), "");
    // The texts typed above have not been added to the list.
    EXPECT_EQ(box("m")->count(), 3);
}

// A key stroke with its character and the modifiers held, as a platform reports it.
struct Stroke {
    const char *name;
    const char *text;
    Qt::KeyboardModifiers held;
    // Whether the character is expected to arrive in the text.
    bool types;
};

// Alt alone or with Shift types nothing, but Alt together with Ctrl is how Windows reports AltGr,
// and must type. A test for Alt alone therefore cannot tell the two apart.
const Stroke kStrokes[] = {
    {"8", "8", Qt::NoModifier, true},
    {"Alt+8", "8", Qt::AltModifier, false},
    {"Alt+Shift+8", "*", Qt::AltModifier | Qt::ShiftModifier, false},
    {"Alt+г", "г", Qt::AltModifier, false},
    {"Alt+Space", " ", Qt::AltModifier, false},
    {"AltGr+8 of a German keyboard on Windows: Ctrl+Alt", "[",
     Qt::ControlModifier | Qt::AltModifier, true},
    {"AltGr+8 of a German keyboard under X", "[", Qt::GroupSwitchModifier, true},
};

TEST_F(Behaviour, AKeyWithAltTypesNothingAndAltGrTypes) {
    for (const Stroke &stroke : kStrokes) {
        SCOPED_TRACE(stroke.name);
        const QString typed = QString::fromUtf8(stroke.text);
        // Filled anew for each stroke, so that the text shows this one only: 4 becomes 48 for a
        // plain 8 and stays 4 for Alt+8.
        user::Fill(field("q"), "4");
        user::Type(typed, stroke.held);
        EXPECT_EQ(field("q")->text(), stroke.types ? "4" + typed : "4");
        // г is a whole item, so no completion adds a selected rest that the stroke would replace.
        user::Fill(box("m"), "г");
        user::Type(typed, stroke.held);
        EXPECT_EQ(box("m")->currentText(), stroke.types ? "г" + typed : "г");
    }
    // Nor does it pick an item of a fixed list by its first letter.
    open("Form6");
    // The rows build on each other: с is picked first, Alt+м must leave it, and м alone then picks
    // мин, which proves that the letter does have an item to find.
    const struct {
        const char *typed;
        Qt::KeyboardModifiers held;
        const char *text;
    } picks[] = {
        {"с", Qt::NoModifier, "с"}, {"м", Qt::AltModifier, "с"}, {"м", Qt::NoModifier, "мин"}};
    for (const auto &pick : picks) {
        user::ReadyForTyping(box("t"));
        user::Type(QString::fromUtf8(pick.typed), pick.held);
        EXPECT_EQ(box("t")->currentText(), QString::fromUtf8(pick.text)) << pick.typed;
    }
}

// A result wider than its field shows its first digits, wherever the focus was and after it
// leaves; what the user types keeps Qt's caret, at its end.
TEST_F(Behaviour, AWrittenResultShowsItsBeginning) {
    open("Form33");
    // The period for l = 1 м and g = 9,8: 2π·√(1/9,8), in 15 significant digits.
    const QString period = "2,00708992315449";
    ASSERT_GT(field("T")->fontMetrics().horizontalAdvance(period), field("T")->width())
        << "the result fits its field, and any scroll shows all of it";
    // A field scrolls to its caret as it paints.
    const auto showsItsBeginning = [](QLineEdit *f) {
        // repaint() paints at once, where update() would wait for the event loop and the checks
        // would read the old scroll position.
        f->repaint();
        EXPECT_EQ(f->cursorPosition(), 0);
        EXPECT_LT(f->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), f->width() / 4)
            << "the text is scrolled past its start";
    };
    // Enter in g writes the result into a field without the focus, Enter in T into the one that
    // has it.
    for (const char *solvedIn : {"g", "T"}) {
        SCOPED_TRACE(std::string("Enter in ") + solvedIn);
        user::Pick(box("l"), "м");
        user::Fill(field("l"), "1");
        user::Fill(field("g"), "9,8");
        // The second round needs T empty again, or its Enter would solve nothing.
        user::Fill(field("T"), "");
        user::Click(field(solvedIn));
        user::Press(Qt::Key_Return);
        ASSERT_EQ(field("T")->text(), period);
        showsItsBeginning(field("T"));
        user::Click(field("l"));
        showsItsBeginning(field("T"));
    }
    // The same text, now typed: its caret stays at the end, so the move to the start belongs to
    // written results alone.
    user::Fill(field("T"), period);
    EXPECT_EQ(field("T")->cursorPosition(), period.size());
}

// Qt's own texts are Russian: the context menu of a number field, with the worked
// solution's item after Qt's, and of a unit box's text.
TEST_F(Behaviour, AFieldsContextMenuIsRussian) {
    const QStringList qtItems{"&Отменить действие", "&Повторить действие", "&Вырезать",
                              "&Копировать",        "В&ставить",           "Удалить",
                              "Выделить всё"};
    const struct {
        const char *name;
        QWidget *control;
        QStringList items;
    } rows[] = {{"field", field("q"), qtItems + QStringList{"Копировать решение"}},
                {"unit box", box("m")->lineEdit(), qtItems}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A field's menu runs its own event loop; a line edit's own menu returns at once.
        QStringList items;
        bool read = false;
        // Queued before the event is sent, since sendEvent() does not return while a field's menu
        // is open: the timer then fires inside the menu's own loop. For the unit box it fires in
        // the wait below.
        QTimer::singleShot(0, [&items, &read] {
            read = true;
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // Without a menu the list stays empty and the comparison below fails, with no wait for
            // the time limit.
            if (!menu) return;
            // The text after the tab is the shortcut, which is left out of the comparison.
            for (const QAction *item : menu->actions())
                if (!item->isSeparator()) items << item->text().section('\t', 0, 0);
            // Closing the menu ends its loop and lets sendEvent() return.
            menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                                  row.control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(row.control, &request);
        ASSERT_TRUE(QTest::qWaitFor([&read] { return read; }));
        EXPECT_EQ(items, row.items);
    }
}

TEST_F(Behaviour, AnEmptyUnitBoxShowsTheWorkingUnitAndComputesInIt) {
    user::Fill(box("m"), "");
    EXPECT_EQ(box("m")->lineEdit()->placeholderText(), "кг");
    user::Fill(field("q"), "3");
    user::Fill(field("m"), "2");
    user::Press(Qt::Key_Return);
    // 3 · 2 = 6, so the 2 was taken as кг; taken as г it would have given 0,006.
    EXPECT_EQ(field("Q")->text(), "6");
}

TEST_F(Behaviour, APassRunsOnlyForAnExactlyEmptyField) {
    fillHeatOfCombustion();
    // A space looks empty but is a text, so there is no field to solve for and it stays as it is.
    user::Fill(field("Q"), " ");
    user::Press(Qt::Key_Return);
    EXPECT_EQ(field("Q")->text(), " ");
    user::Fill(field("Q"), "7");
    user::Press(Qt::Key_Return);
    EXPECT_EQ(fieldTexts()["Q"], "7");
    // Neither the space nor a 7 that contradicts q · m = 92000000 brings up a message.
    EXPECT_TRUE(recorder_->boxes.empty());
}

TEST_F(Behaviour, AnotherUnitConvertsNothingAlreadyWritten) {
    fillHeatOfCombustion();
    user::Press(Qt::Key_Return);
    user::Pick(box("m"), "г");
    EXPECT_TRUE(computed());
    // Q is full, so this Enter solves nothing. A new pass with 2 г would have written 92000.
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(computed());
}

TEST_F(Behaviour, QuantityLabelsShowTheirHelp) {
    const struct {
        const char *symbol;
        const char *help;
    } rows[] = {{"q", "Удельная теплота сгорания"}, {"m", "Масса"}, {"Q", "Количество теплоты"}};
    for (const auto &row : rows) {
        // Emptied for each row, so that the count of one belongs to this click.
        recorder_->boxes.clear();
        user::Click(label(row.symbol));
        ASSERT_EQ(recorder_->boxes.size(), 1u) << row.symbol;
        const ui::BoxRequest &box = recorder_->boxes.front();
        EXPECT_EQ(box.kind, ui::BoxRequest::Kind::Help);
        EXPECT_EQ(box.text, QString::fromUtf8(row.help));
        // The caption is the dialog's title, which for q happens to read the same as the help
        // text.
        EXPECT_EQ(box.caption, "Удельная теплота сгорания");
        EXPECT_EQ(box.owner, dialog_);
    }
    recorder_->boxes.clear();
    // The fixed unit labels beside q and Q open no help.
    user::Click(unitLabel("q"));
    user::Click(unitLabel("Q"));
    EXPECT_TRUE(recorder_->boxes.empty());
}

TEST_F(Behaviour, ReopeningFromTheMenuEmptiesTheFieldsAndKeepsTheUnit) {
    fillHeatOfCombustion();
    user::Press(Qt::Key_Return);
    open("Form3");  // while open: brought to the front, emptied
    EXPECT_EQ(fieldTexts(), (std::map<std::string, QString>{{"q", ""}, {"m", ""}, {"Q", ""}}));
    fillHeatOfCombustion();
    dialog_->close();
    EXPECT_FALSE(dialog_->isVisible());
    // Closing leaves the texts in place; it is the next opening that empties them.
    EXPECT_EQ(field("q")->text(), "46000000");
    open("Form3");
    EXPECT_EQ(field("q")->text(), "");
    EXPECT_EQ(box("m")->currentText(), "кг");
}

TEST_F(Behaviour, FirstActivationFocusesTabOrderZeroAndLaterOnesGiveFocusBack) {
    // A dialog of its own, because the one opened in SetUp has already had its first activation.
    dialogs::FormulaDialog fresh(*formulas::FindTable("Form3"));
    fresh.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button1");
    FieldOf(fresh, "m")->setFocus();
    fresh.close();
    // Another window takes the activation, so that showing the first one again activates it a
    // second time.
    open("Form3");
    fresh.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_EQ(QApplication::focusWidget(), FieldOf(fresh, "m"));
}

}  // namespace
