#pragma once

#include <QHash>
#include <utility>
#include <vector>
#include <QWidget>

#include "dialogs/dialog_spec.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class UnitBox;

// A formula dialog built from its table: one number field per quantity, a unit box or a
// fixed unit label beside it, "Вычислить" (Button1), which runs the solve pass, and the
// Clear button (Button2).
//
// Both buttons are default buttons. The dialog sees every key stroke ahead of its controls:
// Enter with Shift, Ctrl or Alt does nothing; otherwise Enter on a button clicks that
// button and anywhere else clicks Button1. An open unit list takes Enter and Escape
// itself. On a button the arrow keys move the focus like Tab and Shift+Tab.
class FormulaDialog : public QWidget {
    Q_OBJECT

public:
    explicit FormulaDialog(const DialogSpec &table);

    const DialogSpec &table() const { return table_; }

    // Makes the dialog visible, in front and active; not modal.
    void present();
    // Empties every number field, in row order.
    void clearFields();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class FieldReader;

    void build();
    void buildQuantityControl(const ControlSpec &control, const Quantity &quantity);
    QPushButton *buildButton(const ControlSpec &control);
    void orderTabs();
    // Names every field and unit box after its row: "m, Масса", "m, единица"; describes
    // both with the row's unit, the working unit while the unit box is empty.
    void nameForScreenReaders();
    void solve();
    void showHelp(const Quantity &quantity);
    void showDefaultFrames(QWidget *focus);
    bool handleEnter(QKeyEvent *event);

    const DialogSpec &table_;
    QWidget *client_ = nullptr;
    QPushButton *compute_ = nullptr;
    QPushButton *clear_ = nullptr;
    QHash<QString, QLineEdit *> fields_;
    QHash<QString, UnitBox *> boxes_;
    QHash<QObject *, const Quantity *> helpLabels_;

    // Fonts are given, and labels sized to their text, when the dialog is first shown: a
    // hidden dialog's fonts would otherwise be loaded at start-up, and most dialogs of a
    // session are never opened.
    void dressLater(QWidget *control, const FontSpec &font);
    bool dressed_ = false;
    std::vector<std::pair<QWidget *, FontSpec>> undressed_;
    QList<QLabel *> labels_;
};

}  // namespace dialogs
