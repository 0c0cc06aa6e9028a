#pragma once

#include <cstdio>
#include <optional>

namespace app {

// Answers the command line before the window system is reached, so that it works without a
// display. The first argument decides: "--help" writes the usage and "--version" the
// version to out, and the program ends with status 0; any other argument is refused on err
// with status 2. With no arguments there is no answer, and the program starts.
std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::FILE *out,
                                     std::FILE *err);

}  // namespace app
