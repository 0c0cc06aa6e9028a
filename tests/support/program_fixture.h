#pragma once
// The whole program's windows for a suite of tests, and a dialog opened from its menu item
// for each test, as a user opens it. Dialogs are named by their tables ("Form8"), their
// controls by the symbols of their quantities ("U"), found through the dialog's own table.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "dialogs/formula_dialog.h"
#include "ui/unit_box.h"
#include "qstring_printer.h"
#include "user.h"

// The decimal comma of Russian regional settings, which the suite's dialogs use.
extern const numbers::NumberFormat kComma;

// The program's dialog of the table with this name; throws where there is none.
dialogs::FormulaDialog &DialogNamed(app::Program &program, const char *table);

// The controls of the dialog's quantity with this symbol: its number field, its unit box,
// its label and its fixed unit label. Each throws where the table has no such control.
QLineEdit *FieldOf(const dialogs::FormulaDialog &dialog, std::string_view symbol);
ui::UnitBox *BoxOf(const dialogs::FormulaDialog &dialog, std::string_view symbol);
QLabel *LabelOf(const dialogs::FormulaDialog &dialog, std::string_view symbol);
QLabel *UnitLabelOf(const dialogs::FormulaDialog &dialog, std::string_view symbol);

// Every number field's text, by the symbol of its quantity.
std::map<std::string, QString> FieldTexts(const dialogs::FormulaDialog &dialog);

class ProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static app::Program &program() { return *program_; }

    // The dialog of the table with this name.
    static dialogs::FormulaDialog *DialogOf(const char *table) {
        return &DialogNamed(*program_, table);
    }
    // Chooses the table's item in the main window's menu; answers its dialog, active, with
    // its fields emptied.
    dialogs::FormulaDialog &open(const char *table);

    QLineEdit *field(const char *symbol) const { return FieldOf(*dialog_, symbol); }
    ui::UnitBox *box(const char *symbol) const { return BoxOf(*dialog_, symbol); }
    QLabel *label(const char *symbol) const { return LabelOf(*dialog_, symbol); }
    QLabel *unitLabel(const char *symbol) const { return UnitLabelOf(*dialog_, symbol); }
    std::map<std::string, QString> fieldTexts() const { return FieldTexts(*dialog_); }

    dialogs::FormulaDialog *dialog_ = nullptr;
    std::unique_ptr<user::BoxRecorder> recorder_;

private:
    static inline app::Program *program_ = nullptr;
};

// One case of a solve in a dialog, named by its table: the texts typed into the fields
// (those not named stay empty) and the units chosen, by the quantities' symbols, and the
// one quantity whose field must be written, with its text after the solve.
struct SolveCase {
    const char *name;
    const char *table;
    std::vector<std::pair<const char *, const char *>> fields;
    std::vector<std::pair<const char *, const char *>> units;
    const char *target = nullptr;
    const char *result = nullptr;
};

enum class UnitEntry { Picked, Typed };

// A case's name as GoogleTest allows it, numbered since Cyrillic letters all become "_".
std::string CaseName(const char *name);

// Runs a case through real key events: opens the dialog, sets the units, types the fields
// and presses Enter in the last one.
class SolveTest : public ProgramTest {
protected:
    void fillIn(const SolveCase &c, UnitEntry how);
};
