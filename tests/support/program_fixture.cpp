#include "program_fixture.h"

#include <QAction>
#include <QTest>
#include <stdexcept>

#include "app/application.h"
#include "app/main_window.h"

const numbers::NumberFormat kComma(U',');

dialogs::FormulaDialog *ProgramTest::DialogOf(const char *menuItem) {
    for (const auto &dialog : program_->dialogs())
        if (qstrcmp(dialog->table().menuItem.name, menuItem) == 0) return dialog.get();
    throw std::invalid_argument(menuItem);
}

void ProgramTest::SetUpTestSuite() {
    program_ = new app::Program(*static_cast<app::Application *>(qApp));
    // As with Russian regional settings.
    for (const auto &dialog : program_->dialogs()) dialog->setNumberFormat(kComma);
    program_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program_->mainWindow()));
}

void ProgramTest::TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
}

void ProgramTest::SetUp() { recorder_ = std::make_unique<user::BoxRecorder>(); }

void ProgramTest::TearDown() { recorder_.reset(); }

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

ui::UnitBox *ProgramTest::box(const char *name) const {
    auto *widget = dialog_->findChild<ui::UnitBox *>(QString::fromUtf8(name));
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
        ui::UnitBox *b = box(name);
        if (how == UnitEntry::Picked) {
            user::Pick(b, QString::fromUtf8(unit));
        } else {
            user::ReadyForTyping(b);
            user::Type(QString::fromUtf8(unit));
            // A user typing the whole text deletes what the box completed.
            if (b->isEditable()) user::Press(Qt::Key_Delete);
        }
        ASSERT_EQ(b->currentText(), QString::fromUtf8(unit)) << name;
    }
    QWidget *last = nullptr;
    for (const auto &[name, text] : c.fields) {
        last = field(name);
        user::Fill(last, QString::fromUtf8(text));
    }
    if (last) user::Click(last);
}

std::string CaseName(const char *name) {
    std::string id;
    for (const char c : std::string(name))
        id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return id;
}
