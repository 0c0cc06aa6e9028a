#include "app/no_display.h"

#include <windows.h>

#include <cstdio>

namespace app {

// Windows always has a display: what fails is the platform plugin, missing or damaged in
// the program's folder. A program started from the desktop has no console, so the line is
// also shown in the system's message box.
void SayNoDisplay() {
    static const wchar_t kLine[] =
        L"physcalc: cannot open the display: the Qt platform plugin platforms\\qwindows.dll "
        L"is missing or damaged in the program's folder";
    std::fprintf(stderr, "%ls\n", kLine);
    std::fflush(stderr);
    if (!GetConsoleWindow()) MessageBoxW(nullptr, kLine, L"physcalc", MB_OK | MB_ICONSTOP);
}

}  // namespace app
