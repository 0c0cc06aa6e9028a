#pragma once
// The whole program's windows for a suite of tests, and a dialog opened from its menu item
// for each test, as a user opens it.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "dialogs/formula_dialog.h"
#include "ui/unit_box.h"
#include "user.h"

// The decimal comma of Russian regional settings, which the suite's dialogs use.
extern const numbers::NumberFormat kComma;

// Every number field's text, by field name.
std::map<std::string, QString> FieldTexts(const dialogs::FormulaDialog &dialog);

class ProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static app::Program &program() { return *program_; }

    // The dialog that a menu item opens.
    static dialogs::FormulaDialog *DialogOf(const char *menuItem);
    // Chooses the menu item; answers its dialog, active, with its fields emptied.
    dialogs::FormulaDialog &open(const char *menuItem);

    QLineEdit *field(const char *name) const;
    ui::UnitBox *box(const char *name) const;
    std::map<std::string, QString> fieldTexts() const { return FieldTexts(*dialog_); }

    dialogs::FormulaDialog *dialog_ = nullptr;
    std::unique_ptr<user::BoxRecorder> recorder_;

private:
    static inline app::Program *program_ = nullptr;
};

// One case of a solve: the texts typed into the fields (those not named stay empty), the
// units chosen, and the one field that must be written, with its text after the solve.
struct SolveCase {
    const char *name;
    const char *menuItem;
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
