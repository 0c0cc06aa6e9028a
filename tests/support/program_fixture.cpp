#include "program_fixture.h"

#include <QAction>
#include <QTest>

#include <stdexcept>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "numbers/separator.h"

dialogs::FormulaDialog *ProgramTest::DialogOf(const char *menuItem) {
    for (const app::MenuItem &item : app::kMenu) {
        if (qstrcmp(item.name, menuItem) != 0) continue;
        for (const auto &dialog : program_->dialogs())
            if (&dialog->table() == &item.dialog()) return dialog.get();
    }
    throw std::invalid_argument(menuItem);
}

void ProgramTest::SetUpTestSuite() {
    program_ = new app::Program;
    program_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program_->mainWindow()));
}

void ProgramTest::TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
}

void ProgramTest::SetUp() {
    numbers::SetDecimalSeparator(U',');
    recorder_ = std::make_unique<ui::BoxRecorder>();
}

void ProgramTest::TearDown() {
    recorder_.reset();
    numbers::SetDecimalSeparator(U'.');
}

dialogs::FormulaDialog &ProgramTest::open(const char *menuItem) {
    auto *item = program_->mainWindow().findChild<QAction *>(QString::fromUtf8(menuItem));
    if (!item) throw std::invalid_argument(menuItem);
    item->trigger();
    dialog_ = DialogOf(menuItem);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_)) << menuItem << " opened no active dialog";
    return *dialog_;
}

QLineEdit *ProgramTest::field(const char *name) const {
    auto *widget = dialog_->findChild<QLineEdit *>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

dialogs::UnitBox *ProgramTest::box(const char *name) const {
    auto *widget = dialog_->findChild<dialogs::UnitBox *>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

std::map<std::string, QString> FieldTexts(const dialogs::FormulaDialog &dialog) {
    std::map<std::string, QString> texts;
    for (const auto &quantity : dialog.table().quantities)
        texts[quantity.field] = dialog.findChild<QLineEdit *>(quantity.field)->text();
    return texts;
}

void SolveTest::fillIn(const SolveCase &c, UnitEntry how) {
    open(c.menuItem);
    for (const auto &[name, unit] : c.units) {
        dialogs::UnitBox *b = box(name);
        if (how == UnitEntry::Picked) {
            ui::Pick(b, QString::fromUtf8(unit));
        } else {
            ui::ReadyForTyping(b);
            ui::Type(QString::fromUtf8(unit));
            // A user typing the whole text deletes what the box completed.
            if (b->isEditable()) ui::Press(Qt::Key_Delete);
        }
        ASSERT_EQ(b->currentText(), QString::fromUtf8(unit)) << name;
    }
    QWidget *last = nullptr;
    for (const auto &[name, text] : c.fields) {
        last = field(name);
        ui::Enter(last, QString::fromUtf8(text));
    }
    if (last) ui::Click(last);
}
