/*
 * Turns keysyms into the server's keycodes and sends them as XTEST key events. The constructor
 * reads the keyboard mapping once and each chord is looked up in that copy, so a mapping changed
 * later goes unnoticed. The connection is borrowed and has to outlive the object.
 */
#include "fake_keyboard.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "fail.h"

namespace bench {

FakeKeyboard::FakeKeyboard(xcb_connection_t *connection)
    : connection_(connection), firstKeycode_(xcb_get_setup(connection)->min_keycode) {
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection, &xcb_test_id);
    if (!xtest || !xtest->present) Fail("the X server has no XTEST extension");
    // Both ends are keycodes in use, hence the + 1: 8 to 255 makes 248.
    const int count = xcb_get_setup(connection)->max_keycode - firstKeycode_ + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping{
        xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, firstKeycode_, count), nullptr),
        free};
    if (!mapping) Fail("no keyboard mapping");
    keysymsPerKeycode_ = mapping->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    keysyms_.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
}

void FakeKeyboard::type(std::initializer_list<xcb_keysym_t> chord) {
    for (const xcb_keysym_t key : chord)
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, keycode(key), XCB_CURRENT_TIME, XCB_NONE, 0,
                            0, 0);
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key)
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, keycode(*key), XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
    // xcb only queues requests; without the flush the keys could stay in the client's buffer.
    xcb_flush(connection_);
}

// The first keycode whose unshifted keysym is the one asked for.
xcb_keycode_t FakeKeyboard::keycode(xcb_keysym_t keysym) const {
    // Steps from one keycode's first keysym to the next one's: with 7 keysyms per keycode and a
    // first keycode of 8, index 14 is keycode 10.
    for (size_t at = 0; at < keysyms_.size(); at += keysymsPerKeycode_)
        if (keysyms_[at] == keysym) return xcb_keycode_t(firstKeycode_ + at / keysymsPerKeycode_);
    Fail("no key types keysym " + std::to_string(keysym));
}

}  // namespace bench
