#pragma once

namespace app {

// While it stands, Qt failing to open the window system ends the program with one line of
// its own on stderr and status 1, instead of Qt's advice to reinstall the program and an
// abort:
//   physcalc: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set
//   physcalc: cannot open a display: DISPLAY=":7" cannot be reached
// What Qt says meanwhile is held back, and said once the application object stands.
class DisplayRequired {
public:
    DisplayRequired();
    ~DisplayRequired();

    DisplayRequired(const DisplayRequired &) = delete;
    DisplayRequired &operator=(const DisplayRequired &) = delete;
};

}  // namespace app
