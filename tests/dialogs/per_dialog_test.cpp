// What the dialogs' tables make differ between them: which labels show which help, what
// typing gives in their unit boxes, and where the focus goes first.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "dialogs/tables.h"
#include "program_fixture.h"

namespace {

struct HelpRow {
    const char *menuItem;
    const char *label;
    const char *help;  // nullptr: the label reacts to nothing
};

const HelpRow kHelp[] = {
    {"Unit41", "Label1", "Лямбда"}, {"Unit41", "Label3", "Масса"},
    {"Unit41", "Label5", "Количество теплоты"}, {"Unit41", "Label2", nullptr},
    {"Unit41", "Label6", nullptr},
    {"Unit51", "Label1", "Удельная теплота парообразования"}, {"Unit51", "Label2", "Масса"},
    {"Unit51", "Label5", "Количество теплоты"}, {"Unit51", "Label3", nullptr},
    {"Unit61", "Label1", "Электрический заряд"}, {"Unit61", "Label2", "Время"},
    {"Unit61", "Label5", "Сила тока"}, {"Unit61", "Label6", nullptr},
    {"Unit71", "Label1", "Работа тока"}, {"Unit71", "Label2", "Электрический заряд"},
    {"Unit71", "Label5", "Напряжения"}, {"Unit71", "Label4", nullptr},
    {"Unit81", "Label1", "Напряжение"}, {"Unit81", "Label2", "Сопротивление"},
    {"Unit81", "Label5", "Сила тока"}, {"Unit81", "Label6", nullptr},
    {"Unit91", "Label1", "Удельное сопротивление"}, {"Unit91", "Label2", "Длина проводника"},
    {"Unit91", "Label5", "Площадь поперечного сечения"},
    {"Unit91", "Label7", "Сопротивление проводника"}, {"Unit91", "Label3", nullptr},
    {"Unit91", "Label8", nullptr},
    {"Unit101", "Label1", "Работа тока"}, {"Unit101", "Label2", "Время"},
    {"Unit101", "Label5", "Мощность тока"}, {"Unit101", "Label6", nullptr},
    {"Unit111", "Label1", "Напряжение"}, {"Unit111", "Label2", "Сила тока"},
    {"Unit111", "Label3", "Время"}, {"Unit111", "Label7", nullptr}, {"Unit111", "Label8", nullptr},
    {"Unit121", "Label1", "Сила тока"}, {"Unit121", "Label2", "Сопротивление проводника"},
    {"Unit121", "Label3", "Время"}, {"Unit121", "Label7", "Количество теплоты"},
    {"Unit121", "Label8", nullptr},
    {"N2", "Label1", nullptr}, {"N2", "Label2", nullptr}, {"N2", "Label3", nullptr},
    {"N2", "Label4", nullptr}, {"N2", "Label5", nullptr},
    {"N3", "Label1", nullptr}, {"N3", "Label2", nullptr}, {"N3", "Label3", nullptr},
    {"N4", "Label1", nullptr}, {"N4", "Label2", nullptr}, {"N4", "Label3", nullptr},
    {"sad1", "Label1", nullptr}, {"sad1", "Label2", nullptr}, {"sad1", "Label5", nullptr},
};

class Help : public ProgramTest, public ::testing::WithParamInterface<HelpRow> {};

TEST_P(Help, LabelsShowTheirHelpCaptionedWithTheDialog) {
    const HelpRow &row = GetParam();
    open(row.menuItem);
    ui::Click(dialog_->findChild<QLabel *>(row.label));
    if (!row.help) {
        EXPECT_TRUE(recorder_->boxes.empty());
        return;
    }
    ASSERT_EQ(recorder_->boxes.size(), 1u);
    EXPECT_EQ(recorder_->boxes.front().kind, dialogs::BoxRequest::Kind::Help);
    EXPECT_EQ(recorder_->boxes.front().text, QString::fromUtf8(row.help));
    EXPECT_EQ(recorder_->boxes.front().caption, dialog_->windowTitle());
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Help, ::testing::ValuesIn(kHelp), [](const auto &info) {
    return std::to_string(info.index) + "_" + info.param.menuItem + "_" + info.param.label;
});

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
    dialogs::UnitBox *b = box(row.box);
    ui::ReadyForTyping(b);
    ui::Type(QString::fromUtf8(row.typed));
    EXPECT_EQ(b->currentText(), QString::fromUtf8(row.text));
    if (b->isEditable()) {
        EXPECT_EQ(b->lineEdit()->selectedText(), QString::fromUtf8(row.selected));
    } else {
        // Once chosen, a fixed list cannot be emptied again.
        for (const int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape}) ui::Press(key);
        EXPECT_EQ(b->currentText(), QString::fromUtf8(row.text));
    }
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Typing, ::testing::ValuesIn(kTyping), [](const auto &info) {
    return std::to_string(info.index) + "_" + info.param.menuItem + "_" + info.param.box;
});

TEST(FirstFocus, GoesToTabOrderZero) {
    const struct {
        const dialogs::DialogSpec &(*table)();
        const char *focus;
    } rows[] = {
        {dialogs::TForm3, "Button1"}, {dialogs::TForm4, "Edit1"},  {dialogs::TForm5, "Edit1"},
        {dialogs::TForm6, "Edit1"},   {dialogs::TForm7, "Edit1"},  {dialogs::TForm8, "Edit1"},
        {dialogs::TForm9, "Edit1"},   {dialogs::TForm10, "Edit1"}, {dialogs::TForm11, "Edit1"},
        {dialogs::TForm12, "Edit1"},  {dialogs::TForm13, "Button1"}, {dialogs::TForm14, "Edit1"},
        {dialogs::TForm15, "Edit1"},  {dialogs::TForm16, "Edit2"},
    };
    for (const auto &row : rows) {
        dialogs::FormulaDialog dialog(row.table());
        dialog.present();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), row.focus) << row.table().name;
    }
}

}  // namespace
