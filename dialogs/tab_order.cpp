/*
 * Links a dialog's focusable controls into one tab chain by ascending tabOrder, leaving out those
 * with a negative number.
 */
#include "dialogs/tab_order.h"

#include <algorithm>
#include <iterator>

namespace dialogs {

QWidget *OrderTabs(const DialogTable &table,
                   const std::vector<std::pair<const ControlSpec *, QWidget *>> &controls) {
    std::vector<std::pair<const ControlSpec *, QWidget *>> focusable;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(focusable),
                 [](const auto &control) { return control.first->tabOrder >= 0; });
    // Must precede front(), which is undefined on an empty vector.
    if (focusable.empty()) qFatal("%s has no control that takes the focus", table.name);
    std::sort(focusable.begin(), focusable.end(),
              [](const auto &a, const auto &b) { return a.first->tabOrder < b.first->tabOrder; });
    // Pairs are linked front to back: orders 0, 1, 2 give 0→1, then 1→2.
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    return focusable.front().second;
}

}  // namespace dialogs
