// end_session CAPTION: ends the Windows session for the program whose window has this
// caption, as Windows does: every top-level window of its process is asked whether the
// session may end (WM_QUERYENDSESSION), then told that it ends (WM_ENDSESSION). Ends with
// status 1 when no such window exists or one of them refuses.
#include <windows.h>

#include <vector>

namespace {

struct Process {
    DWORD id;
    std::vector<HWND> windows;
};

BOOL CALLBACK Collect(HWND window, LPARAM into) {
    auto &process = *reinterpret_cast<Process *>(into);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process.id) process.windows.push_back(window);
    return TRUE;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, message, wParam, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    return static_cast<LRESULT>(answer);
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) return 2;
    const HWND main = FindWindowW(nullptr, argv[1]);
    if (!main) return 1;
    Process process{};
    GetWindowThreadProcessId(main, &process.id);
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&process));
    for (HWND window : process.windows)
        if (!Send(window, WM_QUERYENDSESSION, 0)) return 1;
    for (HWND window : process.windows) Send(window, WM_ENDSESSION, TRUE);
    return 0;
}
