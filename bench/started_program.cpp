/*
 * Spawns a program and measures it from outside, through /proc and a pidfd. The constructor fills
 * pid_, on which the measurements and the destructor depend; a launcher has to exec the program in
 * its place, or pid_ would name the launcher instead. The process stays unreaped until the
 * destructor, so pid_ cannot pass to another process in the meantime.
 */
#include "started_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "fail.h"

extern char **environ;

namespace bench {

StartedProgram::StartedProgram(const char *path, const char *launcher, Output output) {
    char *const direct[] = {const_cast<char *>(path), nullptr};
    char *const launched[] = {const_cast<char *>(launcher), const_cast<char *>(path), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output == Output::Piped) {
        // Both ends close on exec, but the copy that dup2 makes as standard output stays open, so
        // the program inherits just that one.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) Fail("no pipe for the output of " + std::string(path));
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    }
    // Returns the error number itself, which is why strerror below takes error and not errno.
    const int error = posix_spawnp(&pid_, launcher ? launcher : path, &actions, nullptr,
                                   launcher ? launched : direct, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) Fail(std::string("cannot start ") + path + ": " + strerror(error));
    if (output == Output::Piped) {
        // While this process held a writing end, a reader of outputFd_ would never see the end of
        // the output.
        close(pipeEnds[1]);
        outputFd_ = pipeEnds[0];
    }
    // Through syscall(): Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage.
    exitFd_ = int(syscall(SYS_pidfd_open, pid_, 0));
    if (exitFd_ < 0) Fail(std::string("no pidfd for ") + path + ": " + strerror(errno));
}

StartedProgram::~StartedProgram() {
    kill(pid_, SIGTERM);
    // Blocks until the program has gone, and reaps it.
    waitpid(pid_, nullptr, 0);
    close(exitFd_);
    if (outputFd_ >= 0) close(outputFd_);
}

// Call while the program runs: once it has exited, its status has no VmHWM line and this fails.
// stol skips the blanks before the number and stops at the unit.
long StartedProgram::peakResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    Fail("no VmHWM in /proc/" + std::to_string(pid_) + "/status");
}

double StartedProgram::cpuMilliseconds() const {
    // /proc/PID/stat: the 14th and 15th fields, after the name in brackets, in clock ticks.
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name may itself hold spaces and brackets, so the last bracket counts; two characters on,
    // field 3 begins.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    long user = 0, system = 0;
    if (!(fields >> user >> system))
        Fail("no processor times in /proc/" + std::to_string(pid_) + "/stat");
    // At 100 ticks a second, 5 user and 2 system ticks give 70 ms.
    return 1000.0 * double(user + system) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace bench
