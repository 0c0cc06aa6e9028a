/*
 * Owns the windows and joins them: a menu choice in the main window comes back through the
 * callback to dialog(), which finds the table's place in the registry and fills the same place of
 * dialogs_ on first use.
 */
#include "app/program.h"

#include <algorithm>

#include "app/application.h"
#include "app/main_window.h"
#include "app/start_up_steps.h"
#include "dialogs/formula_dialog.h"
#include "formulas/registry.h"

namespace app {

Program::Program(const Application &application)
    : application_(application),
      mainWindow_(std::make_unique<TForm1>()),
      dialogs_(formulas::Registry().size()) {
    qCDebug(startUpSteps, "main window");
    mainWindow_->setDialogs([this](const formulas::DialogTable &table) -> dialogs::FormulaDialog & {
        return dialog(table);
    });
}

// Defined here because the header only declares TForm1 and FormulaDialog, and unique_ptr needs the
// complete types to delete them.
Program::~Program() = default;

dialogs::FormulaDialog &Program::dialog(const formulas::DialogTable &table) {
    const auto tables = formulas::Registry();
    // Tables are matched by address, so a copy of a registered table would end the program.
    const auto at = std::find(tables.begin(), tables.end(), &table);
    if (at == tables.end()) qFatal("no dialog of the table %s is registered", table.name);
    std::unique_ptr<dialogs::FormulaDialog> &dialog = dialogs_[size_t(at - tables.begin())];
    if (!dialog) {
        dialog = std::make_unique<dialogs::FormulaDialog>(table, application_.numberFormat());
        // The dialog starts with the format current at its making; this connection brings it later
        // changes.
        QObject::connect(&application_, &Application::numberFormatChanged, dialog.get(),
                         &dialogs::FormulaDialog::setNumberFormat);
        qCDebug(startUpSteps, "%s made", table.name);
    }
    return *dialog;
}

const std::vector<std::unique_ptr<dialogs::FormulaDialog>> &Program::dialogs() {
    for (const formulas::DialogTable *table : formulas::Registry()) dialog(*table);
    return dialogs_;
}

void Program::start() { mainWindow_->show(); }

}  // namespace app
