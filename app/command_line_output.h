#pragma once

#include "app/command_line.h"

namespace app {

// Gives the user the program's answer to its command line: what was asked for on standard
// output, a refusal on standard error. A Windows program of the window subsystem started
// from a console writes to that console; one started with neither console nor standard
// output, as from Explorer, shows the answer in a message box, a refusal with the usage.
void SayAnswer(const CommandLineAnswer &answer);

}  // namespace app
