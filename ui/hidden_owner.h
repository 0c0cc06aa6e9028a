#pragma once

class QWindow;

namespace ui {

// The program's one hidden window on Windows, made on first use and never shown: the owner
// of the dialogs, which keeps them off the taskbar, and of the error box.
QWindow *HiddenOwner();

}  // namespace ui
