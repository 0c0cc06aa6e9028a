#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>

namespace dialogs {
class FormulaDialog;
}

namespace app {

// The main window: the greeting, three pictures of formulas and the formula menu.
// Minimising it takes the open dialogs along; restoring it brings them back.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1();

    // The dialogs the menu opens, by their tables' names ("Form3").
    void setDialogs(const QList<dialogs::FormulaDialog *> &dialogs);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildMenu();
    void buildContents();
    void open(const char *dialogName);

    QHash<QString, dialogs::FormulaDialog *> dialogs_;
    QList<dialogs::FormulaDialog *> hiddenWithMe_;
};

}  // namespace app
