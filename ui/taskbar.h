#pragma once

#include <functional>

class QWidget;

namespace ui {

// Shows a window with `show` and keeps it off the taskbar, so that the program has one
// taskbar entry; for every show. On Windows the window gets an owner before it is shown, the
// program's one hidden window, so that Windows gives it no button; on X11 the window manager
// is asked after the show, since window managers drop the request while a window is hidden.
// Elsewhere it only shows the window.
void ShowOffTaskbar(QWidget *window, const std::function<void()> &show);

}  // namespace ui
