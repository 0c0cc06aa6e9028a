#pragma once

#include <QList>
#include <QMainWindow>
#include <functional>

namespace dialogs {
class FormulaDialog;
}
namespace formulas {
struct DialogTable;
}

namespace app {

// The main window: the greeting, three pictures of formulas and the formula menu.
// Minimising it takes the open dialogs along; restoring it brings them back.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1();

    // The dialogs the menu opens: `dialogOf` answers a table's dialog, made the first time it
    // is asked for.
    void setDialogs(std::function<dialogs::FormulaDialog &(const formulas::DialogTable &)> dialogOf);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildMenu();
    void buildContents();
    void open(const formulas::DialogTable &table);

    std::function<dialogs::FormulaDialog &(const formulas::DialogTable &)> dialogOf_;
    QList<dialogs::FormulaDialog *> hiddenWithMe_;
};

}  // namespace app
