#pragma once

class QWidget;

namespace app {

// Ends the program on SIGTERM, which a desktop sends when its session ends, the way closing
// the main window ends it: the main window closes, every dialog goes with it, and the
// program exits with status 0.
void CloseOnSessionEnd(QWidget *mainWindow);

}  // namespace app
