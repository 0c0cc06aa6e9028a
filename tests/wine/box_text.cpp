// box_text CAPTION: prints the text of the message box with this caption as UTF-8, as Ctrl+C
// copies it on Windows (Wine 8's message box copies nothing on Ctrl+C).
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) return 2;
    const HWND box = FindWindowW(L"#32770", argv[1]);
    if (!box) return 1;
    // The message box's text is its static control 0xFFFF.
    wchar_t text[4096] = {};
    const int length = GetDlgItemTextW(box, 0xFFFF, text, 4096);
    if (length == 0) return 1;
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), int(utf8.size()), nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), DWORD(utf8.size()), &written, nullptr);
    return 0;
}
