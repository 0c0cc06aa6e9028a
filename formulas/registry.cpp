/*
 * Gathers the dialogs' tables by expanding registry.def twice: into declarations of the TForm
 * functions, then into calls of them, whose results' addresses fill one array.
 */
#include "formulas/registry.h"

#include <array>

namespace formulas {

#define PHYSCALC_DIALOG(N) const DialogTable &TForm##N();
#include "formulas/tables/registry.def"
#undef PHYSCALC_DIALOG

std::span<const DialogTable *const> Registry() {
    // Static, because the returned span only points at this array.
    static const std::array tables{
#define PHYSCALC_DIALOG(N) &TForm##N(),
#include "formulas/tables/registry.def"
#undef PHYSCALC_DIALOG
    };
    return tables;
}

const DialogTable *FindTable(std::string_view name) {
    for (const DialogTable *table : Registry())
        if (table->name == name) return table;
    return nullptr;
}

}  // namespace formulas
