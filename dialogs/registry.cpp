/*
 * Expands registry.def twice, first to declare the table functions and then to list their results
 * in the same order.
 */
#include "dialogs/registry.h"

#include <array>

namespace dialogs {

#define PHYSCALC_DIALOG(N) const DialogTable &TForm##N();
#include "dialogs/tables/registry.def"
#undef PHYSCALC_DIALOG

std::span<const DialogTable *const> Registry() {
    // Static, because the returned span only points into this array.
    static const std::array tables{
#define PHYSCALC_DIALOG(N) &TForm##N(),
#include "dialogs/tables/registry.def"
#undef PHYSCALC_DIALOG
    };
    return tables;
}

const DialogTable *FindTable(std::string_view name) {
    for (const DialogTable *table : Registry())
        if (table->name == name) return table;
    return nullptr;
}

}  // namespace dialogs
