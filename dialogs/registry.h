#pragma once
// The formula dialogs' tables, in menu order (dialogs/tables/registry.def).

#include <span>

#include "dialogs/dialog_table.h"

namespace dialogs {

std::span<const DialogTable *const> Registry();

// The table whose name is given ("Form3"), or nullptr.
const DialogTable *FindTable(std::string_view name);

}  // namespace dialogs
