#pragma once

class QWidget;

namespace app {

// Ends the program when the desktop's session ends the way closing the main window ends it:
// the main window closes and every dialog goes with it. On Linux a desktop sends SIGTERM, after
// which the program exits with status 0; on Windows the session's end is announced to every
// window (WM_ENDSESSION).
void CloseOnSessionEnd(QWidget *mainWindow);

}  // namespace app
