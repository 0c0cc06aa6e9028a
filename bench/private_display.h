#pragma once
// A private Xvfb without a window manager, and a connection to it that sees every top-level
// window being mapped.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <string>

namespace bench {

class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    const std::string &name() const { return name_; }
    xcb_connection_t *connection() const { return connection_; }

    // The next top-level window that is mapped, other than override-redirect ones such as
    // menus. Fails, naming `what` it waits for, after ten seconds or as soon as `exitFd` (a
    // program's pidfd) tells it has ended.
    xcb_window_t awaitMap(int exitFd, const std::string &what);
    // Drops every event the server has sent so far.
    void forgetEvents();

private:
    pid_t server_;
    std::string name_;
    xcb_connection_t *connection_;
};

}  // namespace bench
