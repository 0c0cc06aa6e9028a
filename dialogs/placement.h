#pragma once
// Where a hidden dialog is moved before it is shown.

class QSize;
class QWidget;

namespace dialogs {

// Onto the monitor of the window that is active, when another window is: the monitor rule
// (ui/monitor_rule.h). Until the dialog has been shown its frame is not known; the designed
// outer size is.
void MoveToActiveMonitor(QWidget &dialog, const QSize &designedOuter);

}  // namespace dialogs
