#pragma once
// The tab chain of a dialog, as its layout table numbers it.

#include <QWidget>
#include <utility>
#include <vector>

#include "dialogs/designed.h"

namespace dialogs {

// Chains the controls that take the focus in their tab order, and answers the first.
QWidget *OrderTabs(const DialogTable &table,
                   const std::vector<std::pair<const ControlSpec *, QWidget *>> &controls);

}  // namespace dialogs
