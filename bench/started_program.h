#pragma once
// A program started on the display that DISPLAY names, directly or through a launcher that
// execs it in its place (a Windows program through Wine), ended with SIGTERM when this is
// destroyed.

#include <sys/types.h>

namespace bench {

class StartedProgram {
public:
    // No launcher: the program itself.
    StartedProgram(const char *path, const char *launcher);
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    // Readable once the program has ended.
    int exitFd() const { return exitFd_; }
    // VmHWM: the most memory the program has had resident so far.
    long peakResidentKiB() const;
    // The processor time it has used so far, in user and system mode.
    double cpuMilliseconds() const;

private:
    pid_t pid_;
    int exitFd_;
};

}  // namespace bench
