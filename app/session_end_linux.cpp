#include "app/session_end.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>

namespace app {
namespace {

// The signal handler may only write to a socket; the event loop reads from the other end.
int signalled[2] = {-1, -1};

void Signalled(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalled[0], &byte, 1);
}

}  // namespace

void CloseOnSessionEnd(QWidget *mainWindow) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalled) != 0) return;
    auto *notifier = new QSocketNotifier(signalled[1], QSocketNotifier::Read, mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, mainWindow, [mainWindow] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(signalled[1], &byte, 1);
        mainWindow->close();
    });
    struct sigaction termination = {};
    termination.sa_handler = Signalled;
    sigemptyset(&termination.sa_mask);
    termination.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &termination, nullptr);
}

}  // namespace app
