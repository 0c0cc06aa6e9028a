#include "app/program.h"

#include "app/main_window.h"
#include "app/menu_table.h"
#include "dialogs/formula_dialog.h"

namespace app {

Program::Program() : mainWindow_(std::make_unique<TForm1>()) {
    QList<dialogs::FormulaDialog *> created;
    for (const MenuItem &item : kMenu) {
        dialogs_.push_back(std::make_unique<dialogs::FormulaDialog>(item.dialog()));
        created << dialogs_.back().get();
    }
    mainWindow_->setDialogs(created);
}

Program::~Program() = default;

void Program::start() { mainWindow_->show(); }

}  // namespace app
