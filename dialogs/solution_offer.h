#pragma once
// The worked solution of a dialog's last solve step, offered for as long as every field and
// unit box holds the text it held right after that step: Ctrl+Shift+C, or "Копировать
// решение" in the context menu of the dialog, its labels and its fields, copies it to the
// clipboard as a table (HTML) and as plain text.

#include <QObject>
#include <optional>

#include "dialogs/dialog_rows.h"

class QAction;
class QLineEdit;
class QPoint;
class QWidget;

namespace dialogs {

class SolutionOffer : public QObject {
public:
    SolutionOffer(const Rows &rows, QWidget *dialog);

    // Makes the action that copies the solution and puts it in the menus. The dialog does
    // this when it is first shown; until then the solution is kept but not offered.
    void makeAction();

    // Keeps the solution a solve pass offered, or none.
    void hold(std::optional<OfferedSolution> offered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holdsSolution() const;
    // Enables the action while the dialog holds a solution.
    void enableWhileHeld();
    void copy();
    // A field's own menu, with the solution after a separator.
    void showFieldMenu(QLineEdit *field, const QPoint &at);

    const Rows &rows_;
    QWidget *dialog_;
    std::optional<OfferedSolution> offered_;
    QAction *copy_ = nullptr;
};

}  // namespace dialogs
