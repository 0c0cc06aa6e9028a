#pragma once
// The controls of a dialog's quantities, found by their symbols.

#include <string_view>
#include <vector>

#include "dialogs/designed.h"
#include "formulas/solve_pass.h"

class QLabel;
class QLineEdit;

namespace ui {
class UnitBox;
}

namespace dialogs {

// The controls of one quantity.
struct Row {
    const Quantity *quantity;
    QLabel *label = nullptr;
    QLineEdit *field = nullptr;
    ui::UnitBox *box = nullptr;  // none where the unit is a fixed label
};

// One row per quantity, in the table's order.
class Rows {
public:
    explicit Rows(const DialogTable &table);

    // The row of the quantity with this symbol; a table fault where there is none.
    const Row &operator[](std::string_view symbol) const;
    // What every field and unit box holds.
    Entries entries() const;

    std::vector<Row>::iterator begin() { return rows_.begin(); }
    std::vector<Row>::iterator end() { return rows_.end(); }
    std::vector<Row>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Row>::const_iterator end() const { return rows_.end(); }

private:
    const DialogTable &table_;
    std::vector<Row> rows_;
};

}  // namespace dialogs
