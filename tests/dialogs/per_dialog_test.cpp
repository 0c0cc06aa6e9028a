// What the dialogs' tables make differ between them: which labels show which help, what
// typing gives in their unit boxes, and where the focus goes first.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "dialogs/registry.h"
#include "program_fixture.h"

namespace {

// Every label of every dialog: a quantity label with help shows it in a box captioned
// with the dialog; the other labels react to nothing.
class Help : public ProgramTest,
             public ::testing::WithParamInterface<const dialogs::DialogTable *> {};

TEST_P(Help, LabelsShowTheirHelpCaptionedWithTheDialog) {
    const dialogs::DialogTable &table = *GetParam();
    open(table.menuItem.name);
    for (const dialogs::Quantity &quantity : table.quantities) {
        SCOPED_TRACE(quantity.label.name);
        recorder_->boxes.clear();
        user::Click(dialog_->findChild<QLabel *>(quantity.label.name));
        if (!quantity.label.help) {
            EXPECT_TRUE(recorder_->boxes.empty());
        } else {
            ASSERT_EQ(recorder_->boxes.size(), 1u);
            EXPECT_EQ(recorder_->boxes.front().kind, ui::BoxRequest::Kind::Help);
            EXPECT_EQ(recorder_->boxes.front().text, QString::fromUtf8(quantity.label.help));
            EXPECT_EQ(recorder_->boxes.front().caption, QString::fromUtf8(table.caption));
        }
        if (const auto *unit = std::get_if<dialogs::UnitLabelSpec>(&quantity.unit)) {
            recorder_->boxes.clear();
            user::Click(dialog_->findChild<QLabel *>(unit->name));
            EXPECT_TRUE(recorder_->boxes.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Help,
                         ::testing::ValuesIn(dialogs::Registry().begin(),
                                             dialogs::Registry().end()),
                         [](const auto &info) { return std::string(info.param->name); });

struct TypingRow {
    const char *menuItem;
    const char *box;
    const char *typed;
    const char *text;
    const char *selected;
};

const TypingRow kTyping[] = {
    // The energy box lists кДж, МДж, ГДж, Дж: small letters keep their case.
    {"Unit71", "ComboBox1", "м", "мДж", "Дж"},
    {"Unit71", "ComboBox1", "г", "гДж", "Дж"},
    {"Unit71", "ComboBox1", "д", "дж", "ж"},
    {"Unit71", "ComboBox1", "М", "МДж", "Дж"},
    {"Unit71", "ComboBox1", "Г", "ГДж", "Дж"},
    {"Unit71", "ComboBox1", "Д", "Дж", "ж"},
    {"Unit71", "ComboBox1", "к", "кДж", "Дж"},
    {"Unit81", "ComboBox1", "м", "мВ", "В"},
    {"Unit81", "ComboBox1", "г", "гВ", "В"},
    {"Unit81", "ComboBox1", "в", "в", ""},
    {"Unit81", "ComboBox2", "м", "мОм", "Ом"},
    {"Unit81", "ComboBox2", "г", "гОм", "Ом"},
    {"Unit81", "ComboBox2", "о", "ом", "м"},
    {"Unit91", "ComboBox1", "м", "мм", "м"},
    {"Unit91", "ComboBox1", "М", "Мм", "м"},
    {"Unit91", "ComboBox2", "м", "мм^2", "м^2"},
    // A fixed list picks by first letters, regardless of case.
    {"Unit61", "ComboBox1", "м", "мин", ""},
    {"Unit61", "ComboBox1", "Ч", "ч", ""},
    {"N2", "ComboBox3", "с", "с", ""},
};

class Typing : public ProgramTest, public ::testing::WithParamInterface<TypingRow> {};

TEST_P(Typing, GivesTheTextOfTheRules) {
    const TypingRow &row = GetParam();
    open(row.menuItem);
    ui::UnitBox *b = box(row.box);
    user::ReadyForTyping(b);
    user::Type(QString::fromUtf8(row.typed));
    EXPECT_EQ(b->currentText(), QString::fromUtf8(row.text));
    if (b->isEditable()) {
        EXPECT_EQ(b->lineEdit()->selectedText(), QString::fromUtf8(row.selected));
    } else {
        // Once chosen, a fixed list cannot be emptied again.
        for (const int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape}) user::Press(key);
        EXPECT_EQ(b->currentText(), QString::fromUtf8(row.text));
    }
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Typing, ::testing::ValuesIn(kTyping), [](const auto &info) {
    return std::to_string(info.index) + "_" + info.param.menuItem + "_" + info.param.box;
});

TEST(FirstFocus, GoesToTabOrderZero) {
    for (const dialogs::DialogTable *table : dialogs::Registry()) {
        const auto first = std::find_if(table->layout.begin(), table->layout.end(),
                                        [](const auto &control) { return control.tabOrder == 0; });
        ASSERT_NE(first, table->layout.end()) << table->name;
        dialogs::FormulaDialog dialog(*table);
        dialog.present();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), first->name) << table->name;
    }
}

}  // namespace
