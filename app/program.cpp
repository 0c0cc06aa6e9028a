#include "app/program.h"

#include "app/application.h"
#include "app/main_window.h"
#include "app/start_up_steps.h"
#include "dialogs/formula_dialog.h"
#include "dialogs/registry.h"

namespace app {

Program::Program(const Application &application) : mainWindow_(std::make_unique<TForm1>()) {
    qCDebug(startUpSteps, "main window");
    QList<dialogs::FormulaDialog *> created;
    for (const dialogs::DialogTable *table : dialogs::Registry()) {
        dialogs_.push_back(
            std::make_unique<dialogs::FormulaDialog>(*table, application.numberFormat()));
        dialogs::FormulaDialog *dialog = dialogs_.back().get();
        QObject::connect(&application, &Application::numberFormatChanged, dialog,
                         &dialogs::FormulaDialog::setNumberFormat);
        created << dialog;
        qCDebug(startUpSteps, "%s", table->name);
    }
    mainWindow_->setDialogs(created);
}

Program::~Program() = default;

void Program::start() { mainWindow_->show(); }

}  // namespace app
