#pragma once
// Keys typed through the XTest extension, as if on the X server's own keyboard.

#include <xcb/xcb.h>

#include <initializer_list>
#include <vector>

namespace bench {

class FakeKeyboard {
public:
    explicit FakeKeyboard(xcb_connection_t *connection);

    // Presses the keys in order and releases them in reverse: {XK_Alt_L, XK_8} is Alt+8.
    void type(std::initializer_list<xcb_keysym_t> chord);

private:
    xcb_keycode_t keycode(xcb_keysym_t keysym) const;

    xcb_connection_t *connection_;
    xcb_keycode_t firstKeycode_;
    int keysymsPerKeycode_ = 0;
    std::vector<xcb_keysym_t> keysyms_;  // keysymsPerKeycode_ for each keycode
};

}  // namespace bench
