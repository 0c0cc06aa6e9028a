// What every formula dialog does, shown on the heat-of-combustion dialog: the solve pass's
// guards, the Enter rule and the other keys, typing into unit boxes, Clear, the help labels,
// focus, and showing and closing.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/registry.h"
#include "program_fixture.h"

namespace {

class Behaviour : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        open("N1");
    }
    QPushButton *button(const char *name) const {
        return dialog_->findChild<QPushButton *>(QString::fromUtf8(name));
    }
    // q 46000000, m 2 in кг, Q empty: a pass writes 92000000 into Q.
    void fillHeatOfCombustion() {
        user::Pick(box("ComboBox1"), "кг");
        user::Fill(field("Edit1"), "46000000");
        user::Fill(field("Edit2"), "2");
    }
    bool computed() const { return field("Edit3")->text() == "92000000"; }
};

TEST_F(Behaviour, EnterInAFieldOrAClosedUnitBoxComputes) {
    for (const char *control : {"Edit1", "Edit2", "ComboBox1"}) {
        SCOPED_TRACE(control);
        fillHeatOfCombustion();
        field("Edit3")->clear();
        user::Click(dialog_->findChild<QWidget *>(control));
        user::Press(Qt::Key_Return);
        EXPECT_TRUE(computed());
    }
    field("Edit3")->clear();
    user::Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(computed());
}

TEST_F(Behaviour, EnterWithShiftCtrlOrAltDoesNothing) {
    fillHeatOfCombustion();
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        user::Press(Qt::Key_Return, modifier);
        EXPECT_EQ(field("Edit3")->text(), "");
    }
}

TEST_F(Behaviour, EnterOnAButtonClicksThatButton) {
    fillHeatOfCombustion();
    button("Button1")->setFocus();
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(computed());
    button("Button2")->setFocus();
    user::Press(Qt::Key_Return);
    EXPECT_EQ(fieldTexts(), (std::map<std::string, QString>{{"Edit1", ""}, {"Edit2", ""}, {"Edit3", ""}}));
    EXPECT_EQ(box("ComboBox1")->currentText(), "кг");
}

TEST_F(Behaviour, SpaceOnClearEmptiesTheFields) {
    fillHeatOfCombustion();
    button("Button2")->setFocus();
    user::Press(Qt::Key_Space);
    EXPECT_EQ(field("Edit1")->text(), "");
    EXPECT_EQ(field("Edit2")->text(), "");
}

TEST_F(Behaviour, AnOpenListTakesEnterAndEscapeItself) {
    fillHeatOfCombustion();
    user::Click(box("ComboBox1"));
    user::Press(Qt::Key_F4);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    user::Press(Qt::Key_Home);
    user::Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box("ComboBox1")->currentText(), "г");
    EXPECT_EQ(field("Edit3")->text(), "");

    user::Click(box("ComboBox1"));
    user::Press(Qt::Key_F4);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    user::Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    user::Press(Qt::Key_Escape);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(field("Edit3")->text(), "");
}

TEST_F(Behaviour, BothButtonsShowTheDefaultFrameUnlessOneHasTheFocus) {
    user::Click(field("Edit1"));
    EXPECT_TRUE(button("Button1")->isDefault());
    EXPECT_TRUE(button("Button2")->isDefault());
    button("Button2")->setFocus();
    EXPECT_FALSE(button("Button1")->isDefault());
    EXPECT_TRUE(button("Button2")->isDefault());
    user::Click(box("ComboBox1"));
    EXPECT_TRUE(button("Button1")->isDefault());
}

TEST_F(Behaviour, TabAndArrowsWalkTheTabOrderAndWrap) {
    const QStringList order{"Button1", "Edit1", "Edit2", "Edit3", "ComboBox1", "Button2", "Button1"};
    button("Button1")->setFocus();
    for (const QString &next : order.mid(1)) {
        user::Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
    user::Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button2");
    user::Press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button1");
    user::Press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit1");
    button("Button1")->setFocus();
    user::Press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button2");
    user::Press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ComboBox1");
}

TEST_F(Behaviour, TypingCompletesAPrefixInTheTypedCase) {
    const struct {
        const char *typed;
        const char *text;
        const char *selected;
    } rows[] = {{"к", "кг", "г"}, {"К", "Кг", "г"}, {"т", "т", ""}, {"кг", "кг", ""}, {"x", "x", ""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        user::Fill(box("ComboBox1"), QString::fromUtf8(row.typed));
        EXPECT_EQ(box("ComboBox1")->currentText(), QString::fromUtf8(row.text));
        EXPECT_EQ(box("ComboBox1")->lineEdit()->selectedText(), QString::fromUtf8(row.selected));
    }
    user::Fill(box("ComboBox1"), "к");
    user::Press(Qt::Key_Backspace);
    EXPECT_EQ(box("ComboBox1")->currentText(), "к");
    user::Press(Qt::Key_Backspace);
    EXPECT_EQ(box("ComboBox1")->currentText(), "");
    EXPECT_EQ(box("ComboBox1")->count(), 3);
}

TEST_F(Behaviour, AnEmptyUnitBoxShowsTheWorkingUnitAndComputesInIt) {
    user::Fill(box("ComboBox1"), "");
    EXPECT_EQ(box("ComboBox1")->lineEdit()->placeholderText(), "кг");
    user::Fill(field("Edit1"), "3");
    user::Fill(field("Edit2"), "2");
    user::Press(Qt::Key_Return);
    EXPECT_EQ(field("Edit3")->text(), "6");
}

TEST_F(Behaviour, APassRunsOnlyForAnExactlyEmptyField) {
    fillHeatOfCombustion();
    user::Fill(field("Edit3"), " ");
    user::Press(Qt::Key_Return);
    EXPECT_EQ(field("Edit3")->text(), " ");
    user::Fill(field("Edit3"), "7");
    user::Press(Qt::Key_Return);
    EXPECT_EQ(fieldTexts()["Edit3"], "7");
    EXPECT_TRUE(recorder_->boxes.empty());
}

TEST_F(Behaviour, AnotherUnitConvertsNothingAlreadyWritten) {
    fillHeatOfCombustion();
    user::Press(Qt::Key_Return);
    user::Pick(box("ComboBox1"), "г");
    EXPECT_TRUE(computed());
    user::Press(Qt::Key_Return);
    EXPECT_TRUE(computed());
}

TEST_F(Behaviour, QuantityLabelsShowTheirHelp) {
    const struct {
        const char *label;
        const char *help;
    } rows[] = {{"Label1", "Удельная теплота сгорания"}, {"Label2", "Масса"}, {"Label5", "Количество теплоты"}};
    for (const auto &row : rows) {
        recorder_->boxes.clear();
        user::Click(dialog_->findChild<QLabel *>(row.label));
        ASSERT_EQ(recorder_->boxes.size(), 1u) << row.label;
        const ui::BoxRequest &box = recorder_->boxes.front();
        EXPECT_EQ(box.kind, ui::BoxRequest::Kind::Help);
        EXPECT_EQ(box.text, QString::fromUtf8(row.help));
        EXPECT_EQ(box.caption, "Удельная теплота сгорания");
        EXPECT_EQ(box.owner, dialog_);
    }
    recorder_->boxes.clear();
    user::Click(dialog_->findChild<QLabel *>("Label3"));
    user::Click(dialog_->findChild<QLabel *>("Label6"));
    EXPECT_TRUE(recorder_->boxes.empty());
}

TEST_F(Behaviour, ReopeningFromTheMenuEmptiesTheFieldsAndKeepsTheUnit) {
    fillHeatOfCombustion();
    user::Press(Qt::Key_Return);
    open("N1");  // while open: brought to the front, emptied
    EXPECT_EQ(fieldTexts(), (std::map<std::string, QString>{{"Edit1", ""}, {"Edit2", ""}, {"Edit3", ""}}));
    fillHeatOfCombustion();
    dialog_->close();
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(field("Edit1")->text(), "46000000");
    open("N1");
    EXPECT_EQ(field("Edit1")->text(), "");
    EXPECT_EQ(box("ComboBox1")->currentText(), "кг");
}

TEST_F(Behaviour, FirstActivationFocusesTabOrderZeroAndLaterOnesGiveFocusBack) {
    dialogs::FormulaDialog fresh(*dialogs::FindTable("Form3"));
    fresh.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button1");
    fresh.findChild<QLineEdit *>("Edit2")->setFocus();
    fresh.close();
    open("N1");
    fresh.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit2");
}

}  // namespace
