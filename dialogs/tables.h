#pragma once
// The formula dialogs' tables, one module each.

#include "dialogs/dialog_spec.h"

namespace dialogs {

const DialogSpec &TForm3();  // heat of combustion, Q = q · m

}  // namespace dialogs
