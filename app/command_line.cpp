#include "app/command_line.h"

#include <string_view>

namespace app {
namespace {

constexpr std::string_view kUsage =
    "Usage: physcalc [--help | --version]\n"
    "A calculator of school physics formulas of grades 8 and 9, in Russian.\n"
    "Without an option it opens its main window.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::ostream &out,
                                     std::ostream &err) {
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help") {
        out << kUsage;
        return 0;
    }
    if (option == "--version") {
        out << "physcalc " PHYSCALC_VERSION "\n";
        return 0;
    }
    err << "physcalc: unknown option '" << option << "'; see physcalc --help\n";
    return 2;
}

}  // namespace app
