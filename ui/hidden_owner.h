#pragma once

class QWindow;

namespace ui {

// The program's one hidden window on Windows, made on first use and never shown: the owner
// of the dialogs, which keeps them off the taskbar.
QWindow *HiddenOwner();

// The shown window that holds the program's taskbar button, the one window the hidden window
// does not own: the main window. nullptr while none is shown.
QWindow *TaskbarButtonWindow();

}  // namespace ui
