/*
 * Shows a window, then, where Qt runs on X11, asks the window manager to keep it off the taskbar
 * by a client message sent to the root window. Without an X11 connection the window is just shown.
 */
#include "ui/taskbar.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace ui {
namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    const auto cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(strlen(name)), name);
    // Waits for the server's answer. The reply is the caller's to free; without one the atom is
    // XCB_ATOM_NONE.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

}  // namespace

void ShowOffTaskbar(QWidget *window, const std::function<void()> &show) {
    // The message changes the state of a window already mapped, so showing comes first.
    show();
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    constexpr uint32_t kAdd = 1;
    constexpr uint32_t kFromApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = kAdd;
    message.data.data32[1] = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // data32[2], a second state to change, stays 0: none.
    message.data.data32[3] = kFromApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // Requests wait in xcb's buffer until flushed.
    xcb_flush(connection);
}

}  // namespace ui
