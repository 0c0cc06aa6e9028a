#pragma once
// The main menu's drop-downs, one per grade. Each formula dialog's table names the item that
// opens it and its drop-down; the items stand in the order of the dialogs' registry.

namespace formulas {

struct DropDown {
    const char *name;
    const char *caption;  // "&" marks the access key
};

inline constexpr DropDown kDropDowns[] = {
    {"N71", "Формулы &7"},
    {"A1", "Формулы &8"},
    {"N91", "Формулы &9"},
};

}  // namespace formulas
