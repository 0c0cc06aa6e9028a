#pragma once

namespace app {

// Tells the user, in one line of the program's own, that Qt could not open the window
// system, and why where it can be told.
void SayNoDisplay();

}  // namespace app
