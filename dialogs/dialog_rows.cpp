/*
 * Keeps one row per quantity and collects the texts a solve pass reads; BuildControls must have
 * filled in the fields before entries() is called.
 */
#include "dialogs/dialog_rows.h"

#include <QLineEdit>
#include <algorithm>

#include "dialogs/qt_text.h"
#include "ui/unit_box.h"

namespace dialogs {

Rows::Rows(const DialogTable &table) : table_(table) {
    for (const Quantity &quantity : table.quantities) rows_.push_back({&quantity});
}

const Row &Rows::operator[](std::string_view symbol) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [symbol](const Row &row) {
        return row.quantity->symbol.id == symbol;
    });
    // The length is passed along because a string_view need not end in a zero.
    if (found == rows_.end())
        qFatal("%s has no quantity %.*s", table_.name, static_cast<int>(symbol.size()),
               symbol.data());
    return *found;
}

Entries Rows::entries() const {
    Entries entries;
    for (const Row &row : rows_) {
        entries.fields.push_back(Utf8(row.field->text()));
        // An empty string stands for a fixed unit, so fields[i] and units[i] stay the same row's.
        entries.units.push_back(row.box ? Utf8(row.box->currentText()) : std::string());
    }
    return entries;
}

}  // namespace dialogs
