/*
 * Keeps one row per quantity, pointing into the table, which must therefore outlive it. Rows start
 * without widgets; the fields have to be filled in before texts() is called.
 */
#include "dialogs/dialog_rows.h"

#include <QLineEdit>
#include <algorithm>

#include "ui/unit_box.h"

namespace dialogs {

Rows::Rows(const DialogTable &table) : table_(table) {
    for (const Quantity &quantity : table.quantities) rows_.push_back({&quantity});
}

// Searches in order, so the first match wins.
const Row &Rows::operator[](std::string_view symbol) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [symbol](const Row &row) {
        return row.quantity->symbol.id == symbol;
    });
    if (found == rows_.end())
        qFatal("%s has no quantity %.*s", table_.name, static_cast<int>(symbol.size()),
               symbol.data());
    return *found;
}

QStringList Rows::texts() const {
    QStringList texts;
    for (const Row &row : rows_)
        texts << row.field->text() << (row.box ? row.box->currentText() : QString());
    return texts;
}

}  // namespace dialogs
