// Start-up time and memory of physcalc against the floor program, on a private X server
// without a window manager:
//   startup_benchmark ROUNDS PHYSCALC FLOOR
// Each round starts both programs, in alternating order, and times each from exec to the
// X server's report that its main window is mapped; then it reads the program's peak
// resident memory. It prints min/median/max per program and the median of the rounds'
// ratios physcalc ÷ floor.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string &why) {
    std::fprintf(stderr, "startup_benchmark: %s\n", why.c_str());
    std::exit(1);
}

// Xvfb on a display it chooses itself.
pid_t StartServer(std::string &display) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) Fail("no pipe");
    const pid_t server = fork();
    if (server == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x900x24",
               "-nolisten", "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char number[16] = {};
    const ssize_t read = ::read(pipeEnds[0], number, sizeof number - 1);
    close(pipeEnds[0]);
    if (read <= 0) Fail("Xvfb started no display");
    display = ":" + std::string(number, strcspn(number, "\n"));
    return server;
}

long PeakResidentKiB(pid_t program) {
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct Run {
    double milliseconds;
    long peakKiB;
};

// Starts the program and waits for the first top-level window it maps.
Run Measure(xcb_connection_t *connection, const std::string &display, const char *program) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    pollfd x{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(connection), free);
        if (!event) {
            if (poll(&x, 1, 10000) <= 0) Fail(std::string(program) + " mapped no window in 10 s");
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
        if (map->override_redirect) continue;
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const long peak = PeakResidentKiB(child);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return {elapsed, peak};
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const char *name, const std::vector<Run> &runs) {
    std::vector<double> times, peaks;
    for (const Run &run : runs) times.push_back(run.milliseconds), peaks.push_back(run.peakKiB / 1024.0);
    std::printf("%-9s start-up ms min %7.1f  median %7.1f  max %7.1f   peak RSS MiB median %5.1f  max %5.1f\n",
                name, *std::min_element(times.begin(), times.end()), Median(times),
                *std::max_element(times.begin(), times.end()), Median(peaks),
                *std::max_element(peaks.begin(), peaks.end()));
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 4) Fail("usage: startup_benchmark ROUNDS PHYSCALC FLOOR");
    const int rounds = std::atoi(argv[1]);
    std::string display;
    const pid_t server = StartServer(display);
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) Fail("cannot reach " + display);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<Run> physcalc, floor;
    std::vector<double> ratios;
    // One unmeasured start of each warms the file cache.
    Measure(connection, display, argv[2]);
    Measure(connection, display, argv[3]);
    for (int round = 0; round < rounds; ++round) {
        Run ours, bare;
        if (round % 2) {
            bare = Measure(connection, display, argv[3]);
            ours = Measure(connection, display, argv[2]);
        } else {
            ours = Measure(connection, display, argv[2]);
            bare = Measure(connection, display, argv[3]);
        }
        physcalc.push_back(ours), floor.push_back(bare);
        ratios.push_back(ours.milliseconds / bare.milliseconds);
    }
    Report("physcalc", physcalc);
    Report("floor", floor);
    std::printf("median of the rounds' ratios physcalc / floor: %.3f (%d rounds)\n", Median(ratios), rounds);
    xcb_disconnect(connection);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return 0;
}
