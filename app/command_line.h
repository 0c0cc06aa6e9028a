#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// What the program answers to its command line: a text for the user and the exit status.
struct CommandLineAnswer {
    int status;        // 0 for what was asked for, 2 for a refused argument
    std::string text;  // the usage or the version; for a refusal, why, as an error
    bool refused() const { return status != 0; }
};

// Answers the command line before the window system is reached, so that it works without a
// display. The first argument decides: "--help" is answered with the usage and "--version"
// with the version; any other argument is refused. With no arguments there is no answer,
// and the program starts.
std::optional<CommandLineAnswer> AnswerCommandLine(int argc, const char *const *argv);

// The usage, as "--help" answers it.
std::string_view CommandLineUsage();

}  // namespace app
