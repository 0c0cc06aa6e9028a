#pragma once
// Where a hidden dialog is moved before it is shown.

class QSize;
class QWidget;

namespace dialogs {

// Onto the monitor of the window that is active, when another window is: the monitor rule;
// then inside the work area of the monitor it is on, where it does not fit there as it
// stands (ui/monitor_rule.h). Until the dialog has been shown its frame is not known; the
// designed outer size is.
void PlaceForShowing(QWidget &dialog, const QSize &designedOuter);

}  // namespace dialogs
