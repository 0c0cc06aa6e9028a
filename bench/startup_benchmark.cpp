// Start-up time and memory of physcalc against reference programs, and the time physcalc
// takes to open its first dialog, on a private X server without a window manager:
//   startup_benchmark [--through LAUNCHER] ROUNDS PHYSCALC REFERENCE...
// Each round starts every program once (through the launcher, such as build-windows/wine.sh
// for Windows programs, where one is given), in an order that rotates from round to round,
// and times it from exec to the X server's map of its first top-level window; the program's
// peak resident memory and the processor time it has used are read then. physcalc is then sent Alt+8, and once its menu is
// mapped, Return, which opens the menu's first item; the time from the Return to the map of
// that dialog is its first opening. It prints min/median/max per program and the median of
// the rounds' ratios physcalc ÷ each reference.
#include <X11/keysym.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fail.h"
#include "fake_keyboard.h"
#include "private_display.h"
#include "rounds.h"
#include "spread.h"
#include "started_program.h"

namespace {

using bench::Clock;
using bench::PrivateDisplay;
using bench::MillisecondsSince;
using bench::RoundsOrZero;

constexpr char kUsage[] = "usage: startup_benchmark [--through LAUNCHER] ROUNDS PHYSCALC REFERENCE...";
constexpr char kFirstDialog[] = "Удельная теплота сгорания";
constexpr double kFirstOpeningGoalMs = 16;

struct Program {
    std::string name;
    const char *path;
    std::vector<double> startUpMs;
    std::vector<double> peakMiB;
    std::vector<double> cpuMs;
};

struct Run {
    double startUpMs;
    double peakMiB;
    double cpuMs;
    double firstOpeningMs;  // physcalc's only
};

class Runner {
public:
    explicit Runner(const char *launcher) : launcher_(launcher), keyboard_(display_.connection()) {
        setenv("DISPLAY", display_.name().c_str(), 1);
        // A Linux program's Qt; a Windows one's has its own platform.
        if (!launcher_) setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    Run run(const Program &program, bool opensDialog) {
        display_.forgetEvents();
        const Clock::time_point start = Clock::now();
        const bench::StartedProgram started(program.path, launcher_);
        const xcb_window_t window = display_.awaitMap(
            PrivateDisplay::Layer::Window, started.exitFd(), program.name + "'s first window");
        Run run{MillisecondsSince(start), started.peakResidentKiB() / 1024.0,
                started.cpuMilliseconds(), 0};
        if (opensDialog) run.firstOpeningMs = openFirstDialog(program.name, started, window);
        return run;
    }

private:
    double openFirstDialog(const std::string &name, const bench::StartedProgram &started,
                           xcb_window_t mainWindow) {
        display_.focus(mainWindow);
        keyboard_.type({XK_Alt_L, XK_8});
        display_.awaitMap(PrivateDisplay::Layer::Popup, started.exitFd(),
                          name + "'s menu after Alt+8");
        const Clock::time_point start = Clock::now();
        keyboard_.type({XK_Return});
        const xcb_window_t dialog = display_.awaitMap(
            PrivateDisplay::Layer::Window, started.exitFd(), name + "'s dialog after Return");
        const double elapsed = MillisecondsSince(start);
        const std::string title = display_.title(dialog);
        if (title != kFirstDialog)
            bench::Fail("Return opened \"" + title + "\", not " + kFirstDialog);
        return elapsed;
    }

    const char *launcher_;
    PrivateDisplay display_;
    bench::FakeKeyboard keyboard_;
};

void PrintRow(const Program &program) {
    const bench::Spread time = bench::SpreadOf(program.startUpMs);
    const bench::Spread peak = bench::SpreadOf(program.peakMiB);
    const bench::Spread cpu = bench::SpreadOf(program.cpuMs);
    std::printf("%-14s %8.1f %8.1f %8.1f %14.1f %6.1f %11.1f\n", program.name.c_str(), time.min,
                time.median, time.max, peak.median, peak.max, cpu.median);
}

}  // namespace

int main(int argc, char **argv) {
    const char *launcher = nullptr;
    if (argc >= 3 && strcmp(argv[1], "--through") == 0) {
        launcher = argv[2];
        argc -= 2;
        argv += 2;
    }
    const int rounds = argc >= 4 ? RoundsOrZero(argv[1]) : 0;
    if (rounds == 0) {
        std::fprintf(stderr, "%s\n  ROUNDS: a positive whole number\n", kUsage);
        return 2;
    }
    std::vector<Program> programs;
    for (int at = 2; at < argc; ++at) {
        const char *slash = strrchr(argv[at], '/');
        programs.push_back({slash ? slash + 1 : argv[at], argv[at], {}, {}, {}});
    }
    const size_t count = programs.size();

    Runner runner(launcher);
    // One unmeasured start of each warms the file cache.
    for (size_t at = 0; at < count; ++at) runner.run(programs[at], at == 0);
    std::vector<std::vector<double>> ratios(count);
    std::vector<double> firstOpeningMs;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> startUpMs(count);
        for (size_t step = 0; step < count; ++step) {
            const size_t at = (round + step) % count;
            const Run run = runner.run(programs[at], at == 0);
            startUpMs[at] = run.startUpMs;
            programs[at].startUpMs.push_back(run.startUpMs);
            programs[at].peakMiB.push_back(run.peakMiB);
            programs[at].cpuMs.push_back(run.cpuMs);
            if (at == 0) firstOpeningMs.push_back(run.firstOpeningMs);
        }
        for (size_t at = 1; at < count; ++at) ratios[at].push_back(startUpMs[0] / startUpMs[at]);
    }

    std::printf("%d rounds; start-up is exec to the map of the first window\n", rounds);
    std::printf("%-14s %8s %8s %8s %14s %6s %11s\n", "", "min ms", "median", "max", "peak RSS MiB",
                "max", "CPU ms med");
    for (const Program &program : programs) PrintRow(program);
    for (size_t at = 1; at < count; ++at)
        std::printf("median of the rounds' ratios %s / %s: %.3f\n", programs[0].name.c_str(),
                    programs[at].name.c_str(), bench::SpreadOf(ratios[at]).median);
    const bench::Spread opening = bench::SpreadOf(firstOpeningMs);
    std::printf(
        "first opening of \"%s\", Return to its map: min %.1f  median %.1f  max %.1f ms"
        " (goal: under %.0f ms)\n",
        kFirstDialog, opening.min, opening.median, opening.max, kFirstOpeningGoalMs);
    return 0;
}
