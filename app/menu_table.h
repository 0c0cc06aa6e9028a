#pragma once
// The one table of which menu item opens which dialog, in menu order. The dialogs are
// created at start-up in this order too.

#include "dialogs/dialog_spec.h"

namespace app {

struct DropDown {
    const char *name;
    const char *caption;  // "&" marks the access key
};

struct MenuItem {
    const char *dropDown;
    const char *name;  // "N1"; its handler is N1Click
    const char *caption;
    const dialogs::DialogSpec &(*dialog)();
};

inline constexpr DropDown kDropDowns[] = {
    {"A1", "Формулы &8"},
    {"N91", "Формулы &9"},
};

extern const MenuItem kMenu[14];

}  // namespace app
