// What every formula dialog does, shown on the heat-of-combustion dialog: the solve pass's
// guards, the Enter rule and the other keys, typing into unit boxes, Clear, the help labels,
// focus, and showing and closing.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "formulas/registry.h"
#include "program_fixture.h"

namespace {

class Behaviour : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        open("Form3");
    }
    QPushButton *button(const char *name) const {
        return dialog_->findChild<QPushButton *>(QString::fromUtf8(name));
    }
    // q 46000000, m 2 in кг, Q empty: a pass writes 92000000 into Q.
    void fillHeatOfCombustion() {
        user::Pick(box("m"), "кг");
        user::Fill(field("q"), "46000000");
        user::Fill(field("m"), "2");
    }
    bool computed() const { return field("Q")->text() == "92000000"; }
};

TEST_F(Behaviour, EnterInAFieldOrAClosedUnitBoxComputes) {
    for (QWidget *control : std::initializer_list<QWidget *>{field("q"), field("m"), box("m")}) {
        SCOPED_TRACE(control->objectName().toStdString());
        fillHeatOfCombustion();
        field("Q")->clear();
        user::Click(control);
        user::Press(Qt::Key_Return);
        EXPECT_TRUE(computed());
    }
    field("Q")->clear();
    user::Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(computed());
}

TEST_F(Behaviour, EnterWithShiftCtrlOrAltDoesNothing) {
    fillHeatOfCombustion();
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        user::Press(Qt::Key_Return, modifier);
        EXPECT_EQ(field("Q")->text(), "");
    }
}

TEST_F(Behaviour, EnterOnAButtonClicksThatButton) {
    fillHeatOfCombustion();
    button("Button1")->setFocus();
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(computed());
    button("Button2")->setFocus();
    user::Press(Qt::Key_Return);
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
    user::Press(Qt::Key_Home);
    user::Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box("m")->currentText(), "г");
    EXPECT_EQ(field("Q")->text(), "");

    user::Click(box("m"));
    user::Press(Qt::Key_F4);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    user::Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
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
    user::Click(box("m"));
    EXPECT_TRUE(button("Button1")->isDefault());
}

TEST_F(Behaviour, TabAndArrowsWalkTheTabOrderAndWrap) {
    const std::vector<QWidget *> order{button("Button1"), field("q"), field("m"), field("Q"),
                                       box("m"), button("Button2"), button("Button1")};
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
    const struct {
        const char *typed;
        const char *text;
        const char *selected;
    } rows[] = {{"к", "кг", "г"}, {"К", "Кг", "г"}, {"т", "т", ""}, {"кг", "кг", ""}, {"x", "x", ""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        user::Fill(box("m"), QString::fromUtf8(row.typed));
        EXPECT_EQ(box("m")->currentText(), QString::fromUtf8(row.text));
        EXPECT_EQ(box("m")->lineEdit()->selectedText(), QString::fromUtf8(row.selected));
    }
    user::Fill(box("m"), "к");
    user::Press(Qt::Key_Backspace);
    EXPECT_EQ(box("m")->currentText(), "к");
    user::Press(Qt::Key_Backspace);
    EXPECT_EQ(box("m")->currentText(), "");
    EXPECT_EQ(box("m")->count(), 3);
}

TEST_F(Behaviour, AnEmptyUnitBoxShowsTheWorkingUnitAndComputesInIt) {
    user::Fill(box("m"), "");
    EXPECT_EQ(box("m")->lineEdit()->placeholderText(), "кг");
    user::Fill(field("q"), "3");
    user::Fill(field("m"), "2");
    user::Press(Qt::Key_Return);
    EXPECT_EQ(field("Q")->text(), "6");
}

TEST_F(Behaviour, APassRunsOnlyForAnExactlyEmptyField) {
    fillHeatOfCombustion();
    user::Fill(field("Q"), " ");
    user::Press(Qt::Key_Return);
    EXPECT_EQ(field("Q")->text(), " ");
    user::Fill(field("Q"), "7");
    user::Press(Qt::Key_Return);
    EXPECT_EQ(fieldTexts()["Q"], "7");
    EXPECT_TRUE(recorder_->boxes.empty());
}

TEST_F(Behaviour, AnotherUnitConvertsNothingAlreadyWritten) {
    fillHeatOfCombustion();
    user::Press(Qt::Key_Return);
    user::Pick(box("m"), "г");
    EXPECT_TRUE(computed());
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(computed());
}

TEST_F(Behaviour, QuantityLabelsShowTheirHelp) {
    const struct {
        const char *symbol;
        const char *help;
    } rows[] = {{"q", "Удельная теплота сгорания"}, {"m", "Масса"}, {"Q", "Количество теплоты"}};
    for (const auto &row : rows) {
        recorder_->boxes.clear();
        user::Click(label(row.symbol));
        ASSERT_EQ(recorder_->boxes.size(), 1u) << row.symbol;
        const ui::BoxRequest &box = recorder_->boxes.front();
        EXPECT_EQ(box.kind, ui::BoxRequest::Kind::Help);
        EXPECT_EQ(box.text, QString::fromUtf8(row.help));
        EXPECT_EQ(box.caption, "Удельная теплота сгорания");
        EXPECT_EQ(box.owner, dialog_);
    }
    recorder_->boxes.clear();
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
    EXPECT_EQ(field("q")->text(), "46000000");
    open("Form3");
    EXPECT_EQ(field("q")->text(), "");
    EXPECT_EQ(box("m")->currentText(), "кг");
}

TEST_F(Behaviour, FirstActivationFocusesTabOrderZeroAndLaterOnesGiveFocusBack) {
    dialogs::FormulaDialog fresh(*formulas::FindTable("Form3"));
    fresh.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button1");
    FieldOf(fresh, "m")->setFocus();
    fresh.close();
    open("Form3");
    fresh.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_EQ(QApplication::focusWidget(), FieldOf(fresh, "m"));
}

}  // namespace
