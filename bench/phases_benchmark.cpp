// Where physcalc's start-up spends its time, step by step, on Linux and under Wine side by
// side:
//   phases_benchmark ROUNDS [--through LAUNCHER] PHASES [[--through LAUNCHER] PHASES]...
// for example (one line):
//   phases_benchmark 30 build/bench/startup_phases
//       --through build-windows/wine.sh build-windows/bin/startup_phases.exe
// PHASES is bench/startup_phases.cpp as built for its system. Each round starts every one
// once (through its launcher where one is given), in an order that rotates from round to
// round, on a private X server without a window manager. The program tells when it has
// passed each step, in milliseconds since its main; the time from exec to main is that from
// here to its first line. For each program it prints the median of each step's durations
// (a dialog's opening, "Form3 opened", from the one before it to its first frame), of the
// dialogs made at start-up together, and of the time from exec to the main window's first
// frame.
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fail.h"
#include "private_display.h"
#include "rounds.h"
#include "spread.h"
#include "started_program.h"

namespace {

using bench::Clock;
using bench::MillisecondsSince;
using bench::RoundsOrZero;

constexpr char kUsage[] =
    "usage: phases_benchmark ROUNDS [--through LAUNCHER] PHASES [[--through LAUNCHER] PHASES]...";
constexpr std::chrono::seconds kPatience{20};
constexpr char kExecToMain[] = "exec to main";
constexpr char kMainWindow[] = "main window";
constexpr char kShow[] = "show";
constexpr char kFirstFrame[] = "first frame";
constexpr char kDialogs[] = "dialogs at start-up";
constexpr char kExecToFirstFrame[] = "exec to first frame";

struct Program {
    std::string name;
    const char *path;
    const char *launcher;
    std::map<std::string, std::vector<double>> durationsMs;  // by step
};

// A step of the program's: its name and when it ended, in ms since exec.
struct Step {
    std::string name;
    double endMs;
};

// What a program wrote, and when its first line came, in ms since exec.
struct Output {
    std::string text;
    double firstLineMs = -1;
};

// Starts the program and reads what it writes until it ends.
Output OutputOf(const Program &program) {
    // A Linux program's Qt; a Windows one's has its own platform.
    if (program.launcher)
        unsetenv("QT_QPA_PLATFORM");
    else
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    const Clock::time_point start = Clock::now();
    const bench::StartedProgram started(program.path, program.launcher,
                                        bench::StartedProgram::Output::Piped);
    Output output;
    char buffer[4096];
    for (bool ended = false; !ended;) {
        pollfd watched[] = {{started.outputFd(), POLLIN, 0}, {started.exitFd(), POLLIN, 0}};
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(start + kPatience - Clock::now());
        if (left.count() <= 0 || poll(watched, 2, int(left.count())) == 0)
            bench::Fail(program.name + " did not end within " + std::to_string(kPatience.count()) +
                        " s; it wrote:\n" + output.text);
        // Once the program has ended, what it wrote is all in the pipe.
        ended = watched[1].revents != 0;
        if (!watched[0].revents) continue;
        const ssize_t got = read(started.outputFd(), buffer, sizeof buffer);
        if (got <= 0) break;
        output.text.append(buffer, size_t(got));
        if (output.firstLineMs < 0 && output.text.find('\n') != std::string::npos)
            output.firstLineMs = MillisecondsSince(start);
    }
    // Whatever the pipe still holds; Wine's own processes may keep its end open.
    pollfd rest{started.outputFd(), POLLIN, 0};
    for (ssize_t got;
         poll(&rest, 1, 0) > 0 && (got = read(started.outputFd(), buffer, sizeof buffer)) > 0;)
        output.text.append(buffer, size_t(got));
    // A Windows program's text output ends its lines with "\r\n".
    std::erase(output.text, '\r');
    return output;
}

// The program's steps, each with its end in ms since exec: exec to main is the time of its
// first line, "main"; its other lines tell the others in ms since main.
std::vector<Step> StepsOf(const Program &program) {
    const Output output = OutputOf(program);
    const std::string_view first = "main\n";
    if (output.text.rfind(first, 0) != 0)
        bench::Fail(program.name + " did not begin with \"main\": " + output.text);
    std::vector<Step> steps{{kExecToMain, output.firstLineMs}};
    for (size_t at = first.size(), end; (end = output.text.find('\n', at)) != std::string::npos;
         at = end + 1) {
        const std::string line = output.text.substr(at, end - at);
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) bench::Fail(program.name + " wrote \"" + line + "\"");
        steps.push_back(
            {line.substr(tab + 1), output.firstLineMs + std::strtod(line.c_str(), nullptr)});
    }
    return steps;
}

const Step *Find(const std::vector<Step> &steps, const std::string &name) {
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [&](const Step &step) { return step.name == name; });
    return found == steps.end() ? nullptr : &*found;
}

void Record(Program &program, const std::vector<Step> &steps, std::vector<std::string> &order) {
    double previous = 0;
    std::map<std::string, int> seen;
    for (const Step &step : steps) {
        // A step passed again is a row of its own: "Form3 #2".
        const int times = ++seen[step.name];
        const std::string name = times == 1 ? step.name : step.name + " #" + std::to_string(times);
        program.durationsMs[name].push_back(step.endMs - previous);
        previous = step.endMs;
        if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    }
    // The dialogs made at start-up: every step between the main window's and the show.
    const Step *mainWindow = Find(steps, kMainWindow);
    const Step *show = Find(steps, kShow);
    const Step *firstFrame = Find(steps, kFirstFrame);
    if (!mainWindow || !show || !firstFrame) bench::Fail(program.name + " left out a step");
    program.durationsMs[kDialogs].push_back((show - 1)->endMs - mainWindow->endMs);
    program.durationsMs[kExecToFirstFrame].push_back(firstFrame->endMs);
}

}  // namespace

int main(int argc, char **argv) {
    const int rounds = argc >= 3 ? RoundsOrZero(argv[1]) : 0;
    std::vector<Program> programs;
    for (int at = 2; rounds && at < argc; ++at) {
        const char *launcher = nullptr;
        if (strcmp(argv[at], "--through") == 0 && at + 2 < argc) {
            launcher = argv[at + 1];
            at += 2;
        }
        const char *slash = strrchr(argv[at], '/');
        programs.push_back({slash ? slash + 1 : argv[at], argv[at], launcher, {}});
    }
    if (programs.empty()) {
        std::fprintf(stderr, "%s\n  ROUNDS: a positive whole number\n", kUsage);
        return 2;
    }

    const bench::PrivateDisplay display;
    setenv("DISPLAY", display.name().c_str(), 1);
    std::vector<std::string> order;
    // One unmeasured start of each warms the file cache.
    for (const Program &program : programs) StepsOf(program);
    for (int round = 0; round < rounds; ++round)
        for (size_t step = 0; step < programs.size(); ++step) {
            Program &program = programs[(round + step) % programs.size()];
            Record(program, StepsOf(program), order);
        }
    order.push_back(kDialogs);
    order.push_back(kExecToFirstFrame);

    std::printf("%d rounds; median ms of each step, from the end of the one before\n", rounds);
    std::printf("%-28s", "");
    for (const Program &program : programs) std::printf(" %20s", program.name.c_str());
    std::printf("\n");
    for (const std::string &step : order) {
        std::printf("%-28s", step.c_str());
        for (const Program &program : programs) {
            const auto found = program.durationsMs.find(step);
            if (found == program.durationsMs.end())
                std::printf(" %20s", "-");
            else
                std::printf(" %20.1f", bench::SpreadOf(found->second).median);
        }
        std::printf("\n");
    }
    return 0;
}
