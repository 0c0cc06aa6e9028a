/*
 * Writes the text unchanged: fputs adds no line end of its own.
 */
#include "app/command_line_output.h"

#include <cstdio>

namespace app {

void SayAnswer(const CommandLineAnswer &answer) {
    std::fputs(answer.text.c_str(), answer.refused() ? stderr : stdout);
}

}  // namespace app
