#pragma once
// A program started on the display that DISPLAY names, directly or through a launcher that
// execs it in its place (a Windows program through Wine), ended with SIGTERM when this is
// destroyed.

#include <sys/types.h>

namespace bench {

class StartedProgram {
public:
    // Whether the program writes to this one's standard output, or to a pipe read here.
    enum class Output { Shared, Piped };

    // No launcher: the program itself.
    StartedProgram(const char *path, const char *launcher, Output output = Output::Shared);
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    // Readable once the program has ended.
    int exitFd() const { return exitFd_; }
    // The pipe's end that the program's standard output comes out of; -1 where it is shared.
    int outputFd() const { return outputFd_; }
    // VmHWM: the most memory the program has had resident so far.
    long peakResidentKiB() const;
    // The processor time it has used so far, in user and system mode.
    double cpuMilliseconds() const;

private:
    pid_t pid_;
    int exitFd_;
    int outputFd_ = -1;
};

}  // namespace bench
