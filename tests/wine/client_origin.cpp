// client_origin CAPTION: prints where the client area of the top-level window with this
// caption begins on the screen, "LEFT TOP" in the screen's own pixels (the tool is aware of
// the screen's scale, so Windows gives it those).
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) return 2;
    SetProcessDPIAware();
    const HWND window = FindWindowW(nullptr, argv[1]);
    POINT origin{0, 0};
    if (!window || !ClientToScreen(window, &origin)) return 1;
    std::printf("%ld %ld\n", origin.x, origin.y);
    return 0;
}
