// How long a solve takes in the page's core: the pass of a dialog and its worked solution,
// on the hand data of three dialogs, timed over many rounds. Built natively (x87) and for
// WebAssembly (the extended format on integers), so the two stand side by side:
//   solve_time [ROUNDS]      one line per dialog: microseconds per solve and solution
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "numbers/numbers.h"
#include "page_dialog.h"

namespace {

struct Solve {
    const char *dialog;
    web::Texts fields, units;
};

// Heat of combustion (q·m), the pendulum (2π·√(l/g)), gravitation (a constant, three units).
const Solve kSolves[] = {
    {"Form3", {"4,4e7", "200", ""}, {"", "г", ""}},
    {"Form33", {"2", "", "9,8"}, {"", "см", ""}},
    {"Form27", {"", "50000", "50000", "1"}, {"", "т", "кг", "км"}},
};

}  // namespace

int main(int argc, char **argv) {
    numbers::EstablishExtendedArithmetic();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20000;
    const numbers::NumberFormat comma(U',');
    for (const Solve &solve : kSolves) {
        web::PageDialog dialog(solve.dialog, comma);
        std::size_t written = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds; ++round) {
            const web::SolveOutcome outcome = dialog.solve(solve.fields, solve.units);
            web::Texts after = solve.fields;
            for (const auto &each : outcome.written) after[each.row] = each.text;
            if (const auto worked = dialog.solution(after, solve.units)) written += worked->plain.size();
        }
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        std::printf("%-7s %8.2f µs per solve with its worked solution (%zu characters written)\n",
                    solve.dialog, spent.count() / rounds, written / rounds);
    }
    return 0;
}
