/*
 * Turns the first argument into a finished answer, a text with its exit status, and prints nothing
 * itself; further arguments are not looked at.
 */
#include "app/command_line.h"

namespace app {
namespace {

constexpr std::string_view kUsage =
    "Usage: physcalc [--help | --version]\n"
    "A calculator of school physics formulas of grades 7 to 9, in Russian.\n"
    "Without an option it opens its main window.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(int argc, const char *const *argv) {
    // An argc of 1 is the program's name alone; argv[1] is read only past this check.
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help") return CommandLineAnswer{0, std::string(kUsage)};
    if (option == "--version") return CommandLineAnswer{0, "physcalc " PHYSCALC_VERSION "\n"};
    return CommandLineAnswer{
        2, "physcalc: unknown option '" + std::string(option) + "'; see physcalc --help\n"};
}

std::string_view CommandLineUsage() { return kUsage; }

}  // namespace app
