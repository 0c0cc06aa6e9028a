// other_program LEFT TOP WIDTH HEIGHT: another program's window, captioned "Другая программа",
// at that place, as a pupil may have one open beside physcalc. Every activation of it prints
// a line "activated" on its standard output, so that a test sees whether Windows gave it the
// keyboard. It runs until it is closed.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        std::puts("activated");
        std::fflush(stdout);
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc != 5) return 2;
    SetProcessDPIAware();
    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    type.lpszClassName = L"OtherProgram";
    RegisterClassW(&type);
    const HWND window = CreateWindowW(type.lpszClassName, L"Другая программа", WS_OVERLAPPEDWINDOW,
                                      _wtoi(argv[1]), _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]),
                                      nullptr, nullptr, type.hInstance, nullptr);
    if (!window) return 1;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
