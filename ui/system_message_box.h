#pragma once

#include "ui/message_box.h"

namespace ui {

// Shows the request in the window system's own message box and waits for it to close, where
// the program uses one: on Windows, MessageBoxW. False, showing nothing, elsewhere (X11,
// Wayland, Qt's offscreen platform), where the program draws its boxes with Qt.
bool ShowSystemBox(const BoxRequest &request);

}  // namespace ui
