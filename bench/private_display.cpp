/*
 * Runs an X server as a child process and follows its top-level windows through events on the root
 * window. The constructor learns the display's name through a pipe, connects and asks for those
 * events. awaitMap takes them from the connection's queue, and forgetEvents empties that queue, so
 * that a later wait isn't answered by an earlier map. The destructor disconnects before it ends
 * the server and reaps it.
 */
#include "private_display.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "fail.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPatience{10};

// Owns a reply or event that xcb allocated with malloc, hence free as the deleter.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&free)>;

struct Server {
    pid_t pid;
    std::string display;
};

// Xvfb on a display it chooses itself; it writes the display's number once it accepts
// clients.
Server StartServer() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) Fail("no pipe");
    const pid_t server = fork();
    if (server == 0) {
        close(pipeEnds[0]);
        // Ends with the benchmark, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const std::string fd = std::to_string(pipeEnds[1]);
        // -noreset: else the server starts anew whenever a round's last program has ended,
        // and drops the next one if it connects meanwhile.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x900x24", "-nolisten",
               "tcp", "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    // While the parent held this end too, the read below would never see end of file if the server
    // died without writing.
    close(pipeEnds[1]);
    // Zeroed and read one byte short, so the text stays terminated for strcspn: "99\n" becomes
    // ":99".
    char number[16] = {};
    const ssize_t read = ::read(pipeEnds[0], number, sizeof number - 1);
    close(pipeEnds[0]);
    if (read <= 0) Fail("Xvfb started no display");
    return {server, ":" + std::string(number, strcspn(number, "\n"))};
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
    const Server server = StartServer();
    server_ = server.pid;
    name_ = server.display;
    connection_ = xcb_connect(name_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) Fail("cannot reach " + name_);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // On the root window this reports the mapping of its direct children, which are the top-level
    // windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

PrivateDisplay::~PrivateDisplay() {
    xcb_disconnect(connection_);
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

xcb_window_t PrivateDisplay::awaitMap(Layer layer, int exitFd, const std::string &what) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    pollfd watched[] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {exitFd, POLLIN, 0}};
    for (;;) {
        // The queue is emptied before polling: xcb may have read events off the socket already,
        // and poll wouldn't report those.
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_), free}) {
            // The top bit marks an event sent by another client; masking it lets such a map count
            // too.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            // A map of the other layer is dropped here, not kept for a later call.
            if (bool(map->override_redirect) == (layer == Layer::Popup)) return map->window;
        }
        if (xcb_connection_has_error(connection_)) Fail("lost the connection to " + name_);
        // Rounded up, so that a remaining 0.4 ms polls for 1 ms instead of counting as time run
        // out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || poll(watched, 2, int(left.count())) == 0)
            Fail(what + ": not mapped within " + std::to_string(kPatience.count()) + " s");
        // When both are ready the connection goes first, so a map sent just before the program
        // ended is still found.
        if (!watched[0].revents && watched[1].revents)
            Fail(what + ": the program ended before it was mapped");
    }
}

// Only queues the request; it goes out with the next flush on this connection.
void PrivateDisplay::focus(xcb_window_t window) {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
}

void PrivateDisplay::forgetEvents() {
    // A round trip: whatever the server sent before its reply is in the queue then.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) free(event);
}

xcb_atom_t PrivateDisplay::atom(const char *name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection_, 0, strlen(name), name);
    const Reply<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(connection_, cookie, nullptr),
                                               free};
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string PrivateDisplay::title(xcb_window_t window) {
    // The length is in units of four bytes, so at most 4096 bytes of the title are fetched.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection_, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024);
    const Reply<xcb_get_property_reply_t> reply{
        xcb_get_property_reply(connection_, cookie, nullptr), free};
    if (!reply) return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
            size_t(xcb_get_property_value_length(reply.get()))};
}

}  // namespace bench
