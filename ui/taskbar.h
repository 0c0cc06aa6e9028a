#pragma once

class QWidget;

namespace ui {

// Asks the window manager to keep a shown window off the taskbar, so that the program has
// one taskbar entry. Window managers drop the request when the window is hidden, so it is
// made on every show. Does nothing where the window system is not X11.
void KeepOffTaskbar(QWidget *window);

}  // namespace ui
