// What the dialogs' tables make differ between them: which labels show which help, what
// typing gives in their unit boxes, and where the focus goes first.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "formulas/registry.h"
#include "program_fixture.h"

namespace {

// Every label of every dialog: a quantity label with help shows it in a box captioned
// with the dialog; the other labels, those of units and constants, react to nothing.
class Help : public ProgramTest,
             public ::testing::WithParamInterface<const formulas::DialogTable *> {};

TEST_P(Help, LabelsShowTheirHelpCaptionedWithTheDialog) {
    const formulas::DialogTable &table = *GetParam();
    open(table.name);
    for (const formulas::Quantity &quantity : table.quantities) {
        SCOPED_TRACE(quantity.label.name);
        recorder_->boxes.clear();
        user::Click(label(quantity.symbol.id));
        if (!quantity.label.help) {
            EXPECT_TRUE(recorder_->boxes.empty());
        } else {
            ASSERT_EQ(recorder_->boxes.size(), 1u);
            EXPECT_EQ(recorder_->boxes.front().kind, ui::BoxRequest::Kind::Help);
            EXPECT_EQ(recorder_->boxes.front().text, QString::fromUtf8(quantity.label.help));
            EXPECT_EQ(recorder_->boxes.front().caption, QString::fromUtf8(table.caption));
        }
        if (!formulas::UnitBoxOf(quantity)) {
            recorder_->boxes.clear();
            user::Click(unitLabel(quantity.symbol.id));
            EXPECT_TRUE(recorder_->boxes.empty());
        }
    }
    for (const formulas::Constant &constant : table.constants) {
        recorder_->boxes.clear();
        user::Click(dialog_->findChild<QLabel *>(constant.label));
        EXPECT_TRUE(recorder_->boxes.empty()) << constant.label;
    }
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Help,
                         ::testing::ValuesIn(formulas::Registry().begin(),
                                             formulas::Registry().end()),
                         [](const auto &info) { return std::string(info.param->name); });

struct TypingRow {
    const char *table;
    const char *box;  // the symbol of its quantity
    const char *typed;
    const char *text;
    const char *selected;
};

const TypingRow kTyping[] = {
    // The energy box lists кДж, МДж, ГДж, Дж: small letters keep their case.
    {"Form7", "A", "м", "мДж", "Дж"},
    {"Form7", "A", "г", "гДж", "Дж"},
    {"Form7", "A", "д", "дж", "ж"},
    {"Form7", "A", "М", "МДж", "Дж"},
    {"Form7", "A", "Г", "ГДж", "Дж"},
    {"Form7", "A", "Д", "Дж", "ж"},
    {"Form7", "A", "к", "кДж", "Дж"},
    {"Form8", "U", "м", "мВ", "В"},
    {"Form8", "U", "г", "гВ", "В"},
    {"Form8", "U", "в", "в", ""},
    {"Form8", "R", "м", "мОм", "Ом"},
    {"Form8", "R", "г", "гОм", "Ом"},
    {"Form8", "R", "о", "ом", "м"},
    {"Form9", "L", "м", "мм", "м"},
    {"Form9", "L", "М", "Мм", "м"},
    {"Form9", "S", "м", "мм^2", "м^2"},
    // A fixed list picks by first letters, regardless of case.
    {"Form6", "t", "м", "мин", ""},
    {"Form6", "t", "Ч", "ч", ""},
    {"Form13", "t", "с", "с", ""},
};

class Typing : public ProgramTest, public ::testing::WithParamInterface<TypingRow> {};

TEST_P(Typing, GivesTheTextOfTheRules) {
    const TypingRow &row = GetParam();
    open(row.table);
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
    return std::to_string(info.index) + "_" + info.param.table + "_" + CaseName(info.param.box);
});

TEST(FirstFocus, GoesToTabOrderZero) {
    for (const formulas::DialogTable *table : formulas::Registry()) {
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
