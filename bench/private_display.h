#pragma once
// A private Xvfb without a window manager, and a connection to it that sees every top-level
// window being mapped.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <string>

namespace bench {

class PrivateDisplay {
public:
    // Ordinary top-level windows, or popups such as menus, which are override-redirect.
    enum class Layer { Window, Popup };

    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    const std::string &name() const { return name_; }
    xcb_connection_t *connection() const { return connection_; }

    // The next top-level window of the layer that is mapped. Fails, naming `what` it waits
    // for, after ten seconds or as soon as `exitFd` (a program's pidfd) tells it has ended.
    xcb_window_t awaitMap(Layer layer, int exitFd, const std::string &what);
    // Gives the window the keyboard, as a window manager would when it is mapped.
    void focus(xcb_window_t window);
    // Drops every event the server has sent so far.
    void forgetEvents();
    std::string title(xcb_window_t window);

private:
    xcb_atom_t atom(const char *name);

    pid_t server_;
    std::string name_;
    xcb_connection_t *connection_;
};

}  // namespace bench
