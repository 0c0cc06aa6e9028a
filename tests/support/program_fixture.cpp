/*
 * Drives the whole program as a user would: one app::Program serves all tests of a suite, dialogs
 * open through the main window's menu, and a case's units and values are entered in the dialog's
 * own controls. Controls are found from a quantity's symbol, by way of the formula table, to the
 * object name the table gives. A wrong table or symbol throws instead of returning null, so
 * helpers can be chained.
 */
#include "program_fixture.h"

#include <QAction>
#include <QTest>
#include <stdexcept>

#include "app/application.h"
#include "app/main_window.h"
#include "formulas/registry.h"

const numbers::NumberFormat kComma(U',');

dialogs::FormulaDialog &DialogNamed(app::Program &program, const char *table) {
    if (const formulas::DialogTable *found = formulas::FindTable(table)) return program.dialog(*found);
    throw std::invalid_argument(std::string("no dialog ") + table);
}

void ProgramTest::SetUpTestSuite() {
    // The cast is unchecked: the test's main must have created qApp as an app::Application before
    // any suite starts.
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

dialogs::FormulaDialog &ProgramTest::open(const char *table) {
    dialogs::FormulaDialog *dialog = DialogOf(table);
    const char *menuItem = dialog->table().menuItem.name;
    auto *item = program_->mainWindow().findChild<QAction *>(QString::fromUtf8(menuItem));
    if (!item) throw std::invalid_argument(std::string(table) + ": no menu item " + menuItem);
    item->trigger();
    dialog_ = dialog;
    // EXPECT, since GoogleTest's ASSERT macros return without a value and this function must
    // return a reference.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_)) << menuItem << " opened no active dialog";
    return *dialog_;
}

namespace {

std::string Where(const dialogs::FormulaDialog &dialog, std::string_view symbol) {
    return std::string(dialog.table().name) + ": " + std::string(symbol);
}

const formulas::Quantity &QuantityOf(const dialogs::FormulaDialog &dialog,
                                    std::string_view symbol) {
    if (const auto *quantity = formulas::FindQuantity(dialog.table(), symbol)) return *quantity;
    throw std::invalid_argument(Where(dialog, symbol) + " is no quantity of the table");
}

// Matches both object name and class, at any depth below the dialog. A miss is a logic_error, as
// the dialog then disagrees with its own table; a bad argument from the test is an
// invalid_argument.
template <class Control>
Control *Child(const dialogs::FormulaDialog &dialog, const char *name) {
    auto *control = dialog.findChild<Control *>(QString::fromUtf8(name));
    if (!control) throw std::logic_error(std::string(dialog.table().name) + ": no " + name);
    return control;
}

}  // namespace

QLineEdit *FieldOf(const dialogs::FormulaDialog &dialog, std::string_view symbol) {
    return Child<QLineEdit>(dialog, QuantityOf(dialog, symbol).field);
}

ui::UnitBox *BoxOf(const dialogs::FormulaDialog &dialog, std::string_view symbol) {
    const auto *box = formulas::UnitBoxOf(QuantityOf(dialog, symbol));
    if (!box) throw std::invalid_argument(Where(dialog, symbol) + " has a fixed unit, no box");
    return Child<ui::UnitBox>(dialog, box->name);
}

QLabel *LabelOf(const dialogs::FormulaDialog &dialog, std::string_view symbol) {
    return Child<QLabel>(dialog, QuantityOf(dialog, symbol).label.name);
}

QLabel *UnitLabelOf(const dialogs::FormulaDialog &dialog, std::string_view symbol) {
    // The unit is a variant, so get_if gives null for a quantity whose unit is not a fixed label.
    const auto *unit = std::get_if<formulas::UnitLabelSpec>(&QuantityOf(dialog, symbol).unit);
    if (!unit) throw std::invalid_argument(Where(dialog, symbol) + " has a unit box, no label");
    return Child<QLabel>(dialog, unit->name);
}

std::map<std::string, QString> FieldTexts(const dialogs::FormulaDialog &dialog) {
    std::map<std::string, QString> texts;
    for (const auto &quantity : dialog.table().quantities)
        texts[quantity.symbol.id] = FieldOf(dialog, quantity.symbol.id)->text();
    return texts;
}

void SolveTest::fillIn(const SolveCase &c, UnitEntry how) {
    open(c.table);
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
        // A failure here leaves fillIn alone, with the fields still unfilled; the calling test
        // runs on unless it checks HasFatalFailure.
        ASSERT_EQ(b->currentText(), QString::fromUtf8(unit)) << name;
    }
    QWidget *last = nullptr;
    for (const auto &[name, text] : c.fields) {
        last = field(name);
        user::Fill(last, QString::fromUtf8(text));
    }
    // A case without fields leaves this null.
    if (last) user::Click(last);
}

// Makes a name GoogleTest accepts for a parameterized case, which may hold just ASCII letters,
// digits and underscores: "a-b 2" becomes "a_b_2". Names differing only in replaced characters
// come out equal, and GoogleTest refuses duplicates.
std::string CaseName(const char *name) {
    std::string id;
    for (const char c : std::string(name))
        id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return id;
}
