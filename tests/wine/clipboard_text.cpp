// clipboard_text: prints the text on the Windows clipboard as UTF-8, as a program pasting it
// would get it. Ends with status 1 when the clipboard holds no text.
#include <windows.h>

#include <string>

int wmain() {
    if (!OpenClipboard(nullptr)) return 1;
    std::string utf8;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
            const int length = lstrlenW(text);
            utf8.resize(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr));
            WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), int(utf8.size()), nullptr, nullptr);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (utf8.empty()) return 1;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), DWORD(utf8.size()), &written, nullptr);
    return 0;
}
