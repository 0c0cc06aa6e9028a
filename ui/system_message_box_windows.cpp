#include "ui/system_message_box.h"

#include <windows.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "ui/hidden_owner.h"

namespace ui {
namespace {

HWND NativeWindow(const QWindow *window) {
    return window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

// Every enabled window of the program's thread, disabled while it stands: a box that errors
// show is owned by the hidden window, which alone Windows would disable.
class ProgramDisabled {
public:
    ProgramDisabled() {
        EnumThreadWindows(GetCurrentThreadId(), &ProgramDisabled::Disable,
                          reinterpret_cast<LPARAM>(&disabled_));
    }
    ~ProgramDisabled() {
        for (HWND window : disabled_) EnableWindow(window, TRUE);
    }
    ProgramDisabled(const ProgramDisabled &) = delete;
    ProgramDisabled &operator=(const ProgramDisabled &) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM disabled) {
        if (IsWindowEnabled(window) && IsWindowVisible(window)) {
            EnableWindow(window, FALSE);
            reinterpret_cast<std::vector<HWND> *>(disabled)->push_back(window);
        }
        return TRUE;
    }
    std::vector<HWND> disabled_;
};

// Windows centres a box on its owner's monitor: the hidden owner goes, unshown, to the
// middle of the monitor of the window that was active.
HWND OwnerOnMonitorOf(const QWidget *active) {
    QWindow *owner = HiddenOwner();
    const QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (screen) owner->setPosition(screen->geometry().center());
    return NativeWindow(owner);
}

}  // namespace

bool ShowSystemBox(const BoxRequest &request) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) return false;
    const auto caption = reinterpret_cast<const wchar_t *>(request.caption.utf16());
    const auto text = reinterpret_cast<const wchar_t *>(request.text.utf16());
    if (request.kind == BoxRequest::Kind::Help) {
        // Owned by its dialog, which Windows disables while the box is open; the main window
        // and the other dialogs stay usable.
        const QWidget *dialog = request.owner;
        MessageBoxW(dialog ? NativeWindow(dialog->windowHandle()) : nullptr, text, caption,
                    MB_OK | MB_APPLMODAL);
    } else {
        const HWND owner = OwnerOnMonitorOf(request.owner);
        const ProgramDisabled disabled;
        MessageBoxW(owner, text, caption, MB_OK | MB_ICONSTOP | MB_APPLMODAL);
    }
    return true;
}

}  // namespace ui
