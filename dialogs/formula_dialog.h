#pragma once

#include <QWidget>
#include <vector>

#include "dialogs/build_controls.h"
#include "dialogs/dialog_rows.h"
#include "dialogs/designed.h"

class QPushButton;

namespace dialogs {

class KeyRules;
class SolutionOffer;

// A formula dialog built from its table: one number field per quantity, a unit box or a
// fixed unit label beside it, "Вычислить" (Button1), which runs the solve pass, and the
// Clear button (Button2). Its keys are those of KeyRules (dialogs/key_rules.h); after a
// pass that wrote a result it offers that step's worked solution (dialogs/solution_offer.h).
class FormulaDialog : public QWidget {
    Q_OBJECT

public:
    explicit FormulaDialog(const DialogTable &table, numbers::NumberFormat format = {});

    const DialogTable &table() const { return table_; }

    // The decimal separator of the fields' texts, from the next solve pass on, and of the
    // constants the dialog shows, at once.
    void setNumberFormat(const numbers::NumberFormat &format);

    // Makes the dialog visible, restored where it was minimised, in front and active; not
    // modal.
    void present();
    // Every show, by whatever path, keeps the dialog off the taskbar: the program has one
    // taskbar entry. The first also makes what only a shown dialog needs, before the
    // controls are shown.
    void setVisible(bool visible) override;
    // Empties every number field, in row order.
    void clearFields();

private:
    void solve();
    // What only a shown dialog needs is made when it is first shown: the scroll area, the
    // fonts, the labels' sizes, the names for screen readers and the worked solution's
    // action. Most dialogs of a session are never opened, and their fonts alone would
    // double the start-up time. Made before the controls are shown, which would otherwise
    // lay their texts out in the application's font first.
    void setUpAtFirstShow();

    const DialogTable &table_;
    numbers::NumberFormat format_;
    Rows rows_;
    QWidget *client_ = nullptr;
    BuiltControls built_;
    QWidget *firstFocus_ = nullptr;
    KeyRules *keys_ = nullptr;
    SolutionOffer *solution_ = nullptr;
    bool setUp_ = false;
};

}  // namespace dialogs
