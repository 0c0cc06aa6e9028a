#include "started_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "fail.h"

extern char **environ;

namespace bench {

StartedProgram::StartedProgram(const char *path) {
    char *const arguments[] = {const_cast<char *>(path), nullptr};
    if (const int error = posix_spawn(&pid_, path, nullptr, nullptr, arguments, environ))
        Fail(std::string("cannot start ") + path + ": " + strerror(error));
    // Through syscall(): Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage.
    exitFd_ = int(syscall(SYS_pidfd_open, pid_, 0));
    if (exitFd_ < 0) Fail(std::string("no pidfd for ") + path + ": " + strerror(errno));
}

StartedProgram::~StartedProgram() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    close(exitFd_);
}

long StartedProgram::peakResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    Fail("no VmHWM in /proc/" + std::to_string(pid_) + "/status");
}

}  // namespace bench
