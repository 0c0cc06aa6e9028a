#include "app/command_line_output.h"

#include <windows.h>

namespace app {
namespace {

// Main's arguments, and so the refused one in an answer, are in the ANSI code page.
std::wstring Wide(const std::string &text) {
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0),
                      L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), wide.data(), int(wide.size()));
    return wide;
}

// Writes the text with Windows' line ends, as the C library's text mode does: to a console
// in UTF-16, whatever its code page; to a file or a pipe as it is.
void WriteTo(HANDLE handle, const std::string &text) {
    std::string lines;
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = Wide(lines);
        WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr);
    } else {
        WriteFile(handle, lines.data(), DWORD(lines.size()), &written, nullptr);
    }
}

// The console of the program that started this one, cmd.exe or PowerShell, where it has one.
HANDLE ParentConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

void SayAnswer(const CommandLineAnswer &answer) {
    // A window program has standard handles only where it is given them: redirected to a
    // file or a pipe, or, under Wine, the console it was started from. Started from cmd.exe
    // or PowerShell it has none, but may write to their console; started from Explorer (a
    // file dropped on it, "Open with") it has neither.
    const HANDLE given = GetStdHandle(answer.refused() ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (GetFileType(given) != FILE_TYPE_UNKNOWN) {
        WriteTo(given, answer.text);
        return;
    }
    if (const HANDLE console = ParentConsole(); console != INVALID_HANDLE_VALUE) {
        WriteTo(console, answer.text);
        return;
    }
    const std::string shown =
        answer.refused() ? answer.text + "\n" + std::string(CommandLineUsage()) : answer.text;
    MessageBoxW(nullptr, Wide(shown).c_str(), L"physcalc",
                MB_OK | (answer.refused() ? MB_ICONSTOP : MB_ICONINFORMATION));
}

}  // namespace app
