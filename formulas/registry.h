#pragma once
// The formula dialogs' tables, in menu order (formulas/tables/registry.def).

#include <span>

#include "formulas/table.h"

namespace formulas {

std::span<const DialogTable *const> Registry();

// The table whose name is given ("Form3"), or nullptr.
const DialogTable *FindTable(std::string_view name);

}  // namespace formulas
