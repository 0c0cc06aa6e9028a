// Start-up time and memory of physcalc against reference programs, on a private X server
// without a window manager:
//   startup_benchmark ROUNDS PHYSCALC REFERENCE...
// Each round starts every program once, in an order that rotates from round to round, and
// times it from exec to the X server's map of its first top-level window; the program's
// peak resident memory is read then. It prints min/median/max per program and the median of
// the rounds' ratios physcalc ÷ each reference.
#include <stdlib.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fail.h"
#include "private_display.h"
#include "spread.h"
#include "started_program.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kUsage[] = "usage: startup_benchmark ROUNDS PHYSCALC REFERENCE...";

struct Program {
    std::string name;
    const char *path;
    std::vector<double> startUpMs;
    std::vector<double> peakMiB;
};

struct Run {
    double startUpMs;
    double peakMiB;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int RoundsOrZero(const char *text) {
    int rounds = 0;
    const char *end = text + strlen(text);
    const auto [stop, error] = std::from_chars(text, end, rounds);
    return error == std::errc() && stop == end && rounds > 0 ? rounds : 0;
}

class Runner {
public:
    Runner() {
        setenv("DISPLAY", display_.name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    Run run(const Program &program) {
        display_.forgetEvents();
        const Clock::time_point start = Clock::now();
        const bench::StartedProgram started(program.path);
        display_.awaitMap(started.exitFd(), program.name + "'s first window");
        return {MillisecondsSince(start), started.peakResidentKiB() / 1024.0};
    }

private:
    bench::PrivateDisplay display_;
};

void PrintRow(const Program &program) {
    const bench::Spread time = bench::SpreadOf(program.startUpMs);
    const bench::Spread peak = bench::SpreadOf(program.peakMiB);
    std::printf("%-10s %8.1f %8.1f %8.1f %14.1f %6.1f\n", program.name.c_str(), time.min,
                time.median, time.max, peak.median, peak.max);
}

}  // namespace

int main(int argc, char **argv) {
    const int rounds = argc >= 4 ? RoundsOrZero(argv[1]) : 0;
    if (rounds == 0) {
        std::fprintf(stderr, "%s\n  ROUNDS: a positive whole number\n", kUsage);
        return 2;
    }
    std::vector<Program> programs;
    for (int at = 2; at < argc; ++at) {
        const char *slash = strrchr(argv[at], '/');
        programs.push_back({slash ? slash + 1 : argv[at], argv[at], {}, {}});
    }
    const size_t count = programs.size();

    Runner runner;
    // One unmeasured start of each warms the file cache.
    for (size_t at = 0; at < count; ++at) runner.run(programs[at]);
    std::vector<std::vector<double>> ratios(count);
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> startUpMs(count);
        for (size_t step = 0; step < count; ++step) {
            const size_t at = (round + step) % count;
            const Run run = runner.run(programs[at]);
            startUpMs[at] = run.startUpMs;
            programs[at].startUpMs.push_back(run.startUpMs);
            programs[at].peakMiB.push_back(run.peakMiB);
        }
        for (size_t at = 1; at < count; ++at) ratios[at].push_back(startUpMs[0] / startUpMs[at]);
    }

    std::printf("%d rounds; start-up is exec to the map of the first window\n", rounds);
    std::printf("%-10s %8s %8s %8s %14s %6s\n", "", "min ms", "median", "max", "peak RSS MiB",
                "max");
    for (const Program &program : programs) PrintRow(program);
    for (size_t at = 1; at < count; ++at)
        std::printf("median of the rounds' ratios %s / %s: %.3f\n", programs[0].name.c_str(),
                    programs[at].name.c_str(), bench::SpreadOf(ratios[at]).median);
    return 0;
}
