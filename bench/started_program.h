#pragma once
// A program started on the display that DISPLAY names, ended with SIGTERM when this is
// destroyed.

#include <sys/types.h>

namespace bench {

class StartedProgram {
public:
    explicit StartedProgram(const char *path);
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    // Readable once the program has ended.
    int exitFd() const { return exitFd_; }
    // VmHWM: the most memory the program has had resident so far.
    long peakResidentKiB() const;

private:
    pid_t pid_;
    int exitFd_;
};

}  // namespace bench
