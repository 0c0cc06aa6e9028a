#pragma once
// A dialog's controls made from its table's layout, in creation order, without their fonts.

#include <QWidget>
#include <utility>
#include <vector>

#include "dialogs/constant_labels.h"
#include "dialogs/dialog_rows.h"
#include "ui/design_font.h"

class QPushButton;

namespace dialogs {

// A control and the font it is given when the dialog is first shown.
struct FontAtFirstShow {
    QWidget *widget;
    FontSpec font;
    ui::Text text;
};

struct BuiltControls {
    QPushButton *compute = nullptr;  // Button1, "Вычислить"
    QPushButton *clear = nullptr;    // Button2
    std::vector<std::pair<const ControlSpec *, QWidget *>> controls;  // in creation order
    std::vector<FontAtFirstShow> fonts;
    std::vector<ConstantLabel> constants;  // their labels, still without their texts
};

// Makes every control of the layout on the client area, both buttons default buttons, and
// gives the rows theirs. The table has no faults (formulas/table_faults.h).
BuiltControls BuildControls(const DialogTable &table, QWidget *client, Rows &rows);

}  // namespace dialogs
