#pragma once

class QWidget;

namespace ui {

// Keeps a shown window off the taskbar, so that the program has one taskbar entry. Called on
// every show, after it: on X11 window managers drop the request when the window is hidden;
// on Windows the window gets an owner, the program's one hidden window, which keeps it off
// from its next show on, and the button of this show is taken away. Does nothing on other
// window systems.
void KeepOffTaskbar(QWidget *window);

}  // namespace ui
