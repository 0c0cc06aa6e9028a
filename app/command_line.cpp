#include "app/command_line.h"

#include <string_view>

namespace app {
namespace {

constexpr const char *kUsage =
    "Usage: physcalc [--help | --version]\n"
    "A calculator of school physics formulas of grades 8 and 9, in Russian.\n"
    "Without an option it opens its main window.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::FILE *out,
                                     std::FILE *err) {
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help") {
        std::fputs(kUsage, out);
        return 0;
    }
    if (option == "--version") {
        std::fputs("physcalc " PHYSCALC_VERSION "\n", out);
        return 0;
    }
    std::fprintf(err, "physcalc: unknown option '%s'; see physcalc --help\n", argv[1]);
    return 2;
}

}  // namespace app
