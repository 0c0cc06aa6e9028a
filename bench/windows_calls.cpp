// What single calls of Windows cost that physcalc's start-up and a dialog's first opening
// make, each alone and timed here; run under Wine, what Wine takes for them:
//   build-windows/wine.sh build-windows/bin/windows_calls.exe
// Built without the stack protector, whose seeding of its guard (CryptGenRandom, before
// main) is the first row.
#include <windows.h>
// After windows.h, which it needs.
#include <wincrypt.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The median of `times` runs of `call`, in ms.
double MedianMs(int times, const std::function<void()> &call) {
    // Each run is timed by its own clock, and the vector grows after the reading, outside the
    // measured time. An even count takes the upper of the two middle values: of 100 runs, the 51st
    // smallest. `times` must be at least 1.
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer clock;
        clock.start();
        call();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double OnceMs(const std::function<void()> &call) { return MedianMs(1, call); }

// Opens a provider, draws eight random bytes and closes it again, all within the timed call. The
// bytes are discarded.
void SeedAsTheStackProtectorDoes() {
    HCRYPTPROV provider = 0;
    unsigned char guard[8];
    if (CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_FULL,
                             CRYPT_VERIFYCONTEXT | CRYPT_SILENT))
        CryptGenRandom(provider, sizeof guard, guard);
    // The handle is still 0 where acquiring failed, and then there is nothing to release.
    if (provider) CryptReleaseContext(provider, 0);
}

// `list` carries the address of the caller's vector. Windows may report one family several times,
// for its character sets, so a name is added only if it is not there yet. The nonzero return keeps
// the enumeration going.
int CALLBACK CollectFamily(const LOGFONTW *font, const TEXTMETRICW *, DWORD, LPARAM list) {
    auto &families = *reinterpret_cast<std::vector<std::wstring> *>(list);
    if (std::find(families.begin(), families.end(), font->lfFaceName) == families.end())
        families.push_back(font->lfFaceName);
    return 1;
}

// Does no work of its own, so that its row shows the cost of the enumeration; returning 0 would
// end it at the first font.
int CALLBACK CountFace(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM) { return 1; }

void Row(const char *what, double ms) { std::printf("%-62s %8.3f ms\n", what, ms); }

}  // namespace

int main(int argc, char **argv) {
    // Has to stay ahead of QGuiApplication and all else in main, so that this call bears the cost
    // of first use; the next row repeats it for comparison.
    Row("CryptAcquireContext + CryptGenRandom, first in the process",
        OnceMs(SeedAsTheStackProtectorDoes));
    Row("CryptAcquireContext + CryptGenRandom, again", OnceMs(SeedAsTheStackProtectorDoes));

    QGuiApplication application(argc, argv);
    // The first window of a process makes what every later one shares.
    QWindow first;
    first.show();
    // Handles the events of the first show now, so that they do not fall into the rows below.
    QGuiApplication::processEvents();
    // Keeps the windows alive until main returns, so that destroying them is not part of the
    // timing.
    std::vector<std::unique_ptr<QWindow>> windows;
    Row("QWindow::create, a hidden top-level window (median of 15)", MedianMs(15, [&] {
            windows.push_back(std::make_unique<QWindow>());
            windows.back()->create();
        }));

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"windows_calls";
    RegisterClassW(&windowClass);
    // Without WS_VISIBLE the window never appears, so this is the cost of making and destroying
    // it, not of showing it.
    Row("CreateWindowExW + DestroyWindow (median of 100)", MedianMs(100, [&] {
            DestroyWindow(CreateWindowExW(0, L"windows_calls", L"", WS_OVERLAPPEDWINDOW, 900, 300,
                                          300, 260, nullptr, nullptr, instance, nullptr));
        }));
    const HWND window = CreateWindowExW(0, L"windows_calls", L"", WS_OVERLAPPEDWINDOW, 900, 300,
                                        300, 260, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    POINT cursor{};
    // Also fills cursor, the point that the next row looks up.
    Row("GetCursorPos (median of 1000)", MedianMs(1000, [&] { GetCursorPos(&cursor); }));
    Row("MonitorFromPoint (median of 1000)",
        MedianMs(1000, [&] { MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST); }));
    int step = 0;
    Row("SetWindowPos, a move (median of 1000)", MedianMs(1000, [&] {
            // The position alternates between 901 and 900, starting with 901 because the window
            // was made at 900; each call therefore asks for a real move. SWP_NOSIZE makes the two
            // zeros for the size irrelevant.
            SetWindowPos(window, nullptr, 900 + (++step & 1), 300, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }));
    DestroyWindow(window);

    const HDC screen = GetDC(nullptr);
    LOGFONTW every{};
    // DEFAULT_CHARSET without a face name asks for the fonts of all families in all character
    // sets.
    every.lfCharSet = DEFAULT_CHARSET;
    std::vector<std::wstring> families;
    // Must run before the next row, whose caption and loop both use the families collected here.
    Row("EnumFontFamiliesExW, the installed families",
        OnceMs([&] { EnumFontFamiliesExW(screen, &every, CollectFamily, LPARAM(&families), 0); }));
    const std::string eachFamily = "EnumFontFamiliesExW, once for each of the " +
                                   std::to_string(families.size()) + " families";
    // The figure is the total for the whole loop, not the cost per family.
    Row(eachFamily.c_str(), OnceMs([&] {
            for (const std::wstring &family : families) {
                LOGFONTW one{};
                one.lfCharSet = DEFAULT_CHARSET;
                // Copies at most 31 of the 32 characters; the last stays zero from the
                // initialisation and ends the name.
                wcsncpy(one.lfFaceName, family.c_str(), LF_FACESIZE - 1);
                EnumFontFamiliesExW(screen, &one, CountFace, 0, 0);
            }
        }));
    ReleaseDC(nullptr, screen);
    return 0;
}
