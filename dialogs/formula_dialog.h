#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/dialog_table.h"
#include "dialogs/worked_solution.h"
#include "ui/design_font.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class UnitBox;
}

namespace dialogs {

// A formula dialog built from its table: one number field per quantity, a unit box or a
// fixed unit label beside it, "Вычислить" (Button1), which runs the solve pass, and the
// Clear button (Button2).
//
// Both buttons are default buttons. The dialog sees every key stroke ahead of its controls:
// Enter with Shift, Ctrl or Alt does nothing; otherwise Enter on a button clicks that
// button and anywhere else clicks Button1. An open unit list takes Enter and Escape
// itself. On a button the arrow keys move the focus like Tab and Shift+Tab.
//
// After a pass that wrote a result the dialog holds the worked solution of that step, for
// as long as every field and unit box holds the text it held right after the pass:
// Ctrl+Shift+C, or "Копировать решение" in the context menu of the dialog, its labels and
// its fields, copies it to the clipboard as a table (HTML) and as plain text.
class FormulaDialog : public QWidget {
    Q_OBJECT

public:
    explicit FormulaDialog(const DialogTable &table, numbers::NumberFormat format = {});

    const DialogTable &table() const { return table_; }

    // The decimal separator of the fields' texts, from the next solve pass on.
    void setNumberFormat(const numbers::NumberFormat &format) { format_ = format; }

    // Makes the dialog visible, in front and active; not modal.
    void present();
    // Every show, by whatever path, keeps the dialog off the taskbar: the program has one
    // taskbar entry.
    void setVisible(bool visible) override;
    // Empties every number field, in row order.
    void clearFields();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class FieldReader;

    // The controls of one quantity.
    struct Row {
        const Quantity *quantity;
        QLabel *label = nullptr;
        QLineEdit *field = nullptr;
        ui::UnitBox *box = nullptr;  // none where the unit is a fixed label
    };

    void build();
    void buildQuantityControl(const ControlSpec &control, Row &row);
    QPushButton *buildButton(const ControlSpec &control);
    void orderTabs();
    // Names every field and unit box after its row: "m, Масса", "m, единица"; describes
    // both with the row's unit in words ("грамм"), the working unit while the box is empty.
    void nameForScreenReaders();
    const Row &row(std::string_view symbol) const;
    void solve();
    void showHelp(const Quantity &quantity);
    void showDefaultFrames(QWidget *focus);
    bool handleEnter(QKeyEvent *event);
    // What every field and unit box holds, in row order.
    QStringList texts() const;
    bool holdsSolution() const;
    // Makes the action that copies the solution, once the dialog is shown.
    void offerSolution();
    // Enables it while the dialog holds a solution.
    void offerCopyWhileHeld();
    void copySolution();
    void showFieldMenu(QLineEdit *field, const QPoint &at);

    const DialogTable &table_;
    numbers::NumberFormat format_;
    QWidget *client_ = nullptr;
    QWidget *firstFocus_ = nullptr;
    QPushButton *compute_ = nullptr;
    QPushButton *clear_ = nullptr;
    std::vector<Row> rows_;  // in the table's order of quantities
    std::vector<std::pair<const ControlSpec *, QWidget *>> controls_;  // in creation order

    // The last step that wrote a result, and the texts right after it.
    struct Solved {
        StepRecord record;
        numbers::NumberFormat format;
        QStringList texts;
    };
    std::optional<Solved> solved_;
    QAction *copySolution_ = nullptr;

    // What only a shown dialog needs is made when it is first shown: the scroll area, the
    // fonts, the labels' sizes, the names for screen readers and the worked solution's
    // action. Most dialogs of a session are never opened, and their fonts alone would
    // double the start-up time.
    void finish();
    void dressLater(QWidget *control, const FontSpec &font, ui::Text text = ui::Text::Typed);
    bool finished_ = false;
    struct Undressed {
        QWidget *widget;
        FontSpec font;
        ui::Text text;
    };
    std::vector<Undressed> undressed_;
};

}  // namespace dialogs
