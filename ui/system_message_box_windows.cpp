#include "ui/system_message_box.h"

#include <windows.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/hidden_owner.h"

namespace ui {
namespace {

HWND NativeWindow(const QWindow *window) {
    return window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

// While the error box stands, every enabled window of the program's thread is disabled, and
// the box keeps the program's input: two hooks of the thread watch over it.
// - The box is owned by the window that was active and centred on that window's monitor.
//   The windows are enabled again as the box is hidden, before Windows looks for a window to
//   activate in its place (the documented order for a modal window: enable the owner, then
//   hide and destroy the box), so that the owner, the window that was active, is activated
//   again.
// - A click on another window of the program, or its taskbar button, which activates it,
//   brings the box to the front, as Windows does for the popup of the window clicked.
// - The box that Windows hides with its owner (minimised, by Win+M too: SW_PARENTCLOSING) and
//   shows again with it is not closing: the windows stay disabled, and the box modal.
// A guard made while another stands keeps that one's state and gives it back as it ends.
class ErrorBoxGuard {
public:
    ErrorBoxGuard(HWND owner, const QRect &monitor)
        : owner_(owner), monitor_(monitor), previous_(current_) {
        EnumThreadWindows(GetCurrentThreadId(), &ErrorBoxGuard::Disable,
                          reinterpret_cast<LPARAM>(&disabled_));
        current_ = this;
        const DWORD thread = GetCurrentThreadId();
        windowHook_ = SetWindowsHookExW(WH_CBT, &ErrorBoxGuard::WindowHook, nullptr, thread);
        messageHook_ = SetWindowsHookExW(WH_CALLWNDPROC, &ErrorBoxGuard::MessageHook, nullptr, thread);
    }
    ~ErrorBoxGuard() {
        UnhookWindowsHookEx(messageHook_);
        UnhookWindowsHookEx(windowHook_);
        current_ = previous_;
        enableAll();
    }

    // Whether an error box stands: a failure meanwhile (possible through UI Automation, which
    // reaches a window that is disabled only for Windows' own input) shows no second one.
    static bool Standing() { return current_ != nullptr; }
    ErrorBoxGuard(const ErrorBoxGuard &) = delete;
    ErrorBoxGuard &operator=(const ErrorBoxGuard &) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM disabled) {
        if (IsWindowEnabled(window) && IsWindowVisible(window)) {
            EnableWindow(window, FALSE);
            reinterpret_cast<std::vector<HWND> *>(disabled)->push_back(window);
        }
        return TRUE;
    }

    // Windows made, activated and destroyed.
    static LRESULT CALLBACK WindowHook(int code, WPARAM wParam, LPARAM lParam) {
        if (ErrorBoxGuard *guard = current_) {
            const auto window = reinterpret_cast<HWND>(wParam);
            if (code == HCBT_CREATEWND && !guard->box_ &&
                reinterpret_cast<const CBT_CREATEWNDW *>(lParam)->lpcs->hwndParent == guard->owner_)
                guard->box_ = window;
            else if (code == HCBT_ACTIVATE && window == guard->box_ && !guard->centred_)
                guard->centre();
            else if (code == HCBT_DESTROYWND && window == guard->box_)
                guard->enableAll();
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Messages sent to the program's windows: the box about to be hidden, which it is before
    // it is destroyed, unless its owner hides it; a click on a disabled window (Windows asks
    // it for its cursor with HTERROR and the button pressed) or its activation.
    static LRESULT CALLBACK MessageHook(int code, WPARAM wParam, LPARAM lParam) {
        const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
        ErrorBoxGuard *guard = code == HC_ACTION ? current_ : nullptr;
        if (guard && sent->hwnd == guard->box_ && sent->message == WM_SHOWWINDOW &&
            (sent->lParam == SW_PARENTCLOSING || sent->lParam == SW_PARENTOPENING))
            guard->hiddenWithOwner_ = sent->lParam == SW_PARENTCLOSING;
        if (guard && sent->hwnd == guard->box_ && sent->message == WM_WINDOWPOSCHANGING &&
            reinterpret_cast<const WINDOWPOS *>(sent->lParam)->flags & SWP_HIDEWINDOW &&
            !guard->hiddenWithOwner_)
            guard->handBackToOwner();
        if (guard && guard->disabled(sent->hwnd)) {
            const UINT button = HIWORD(sent->lParam);
            const bool clicked = sent->message == WM_SETCURSOR &&
                                 static_cast<short>(LOWORD(sent->lParam)) == HTERROR &&
                                 (button == WM_LBUTTONDOWN || button == WM_RBUTTONDOWN ||
                                  button == WM_MBUTTONDOWN);
            const bool activated = sent->message == WM_ACTIVATE && LOWORD(sent->wParam) != WA_INACTIVE;
            if (clicked || activated) guard->bringBoxToFront();
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    bool disabled(HWND window) const {
        return std::find(disabled_.begin(), disabled_.end(), window) != disabled_.end();
    }

    void centre() {
        centred_ = true;
        RECT box;
        if (monitor_.isNull() || !GetWindowRect(box_, &box)) return;
        const int width = box.right - box.left, height = box.bottom - box.top;
        SetWindowPos(box_, nullptr, monitor_.center().x() - width / 2,
                     monitor_.center().y() - height / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void bringBoxToFront() const {
        if (!box_ || !IsWindowVisible(box_)) return;
        // Above every window and back: the box comes to the top of the ordinary windows even
        // where Windows counts it as the foreground window already.
        constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        SetWindowPos(box_, HWND_TOPMOST, 0, 0, 0, 0, kOrderOnly);
        SetWindowPos(box_, HWND_NOTOPMOST, 0, 0, 0, 0, kOrderOnly);
        SetForegroundWindow(box_);
    }

    // Enabled again, the owner becomes the foreground window before the box is hidden.
    void handBackToOwner() {
        enableAll();
        SetForegroundWindow(owner_);
    }

    void enableAll() {
        for (HWND window : disabled_) EnableWindow(window, TRUE);
        disabled_.clear();
    }

    static inline ErrorBoxGuard *current_ = nullptr;
    const HWND owner_;
    const QRect monitor_;  // the work area, in the screen's own pixels
    ErrorBoxGuard *const previous_;
    std::vector<HWND> disabled_;
    HHOOK windowHook_ = nullptr;
    HHOOK messageHook_ = nullptr;
    HWND box_ = nullptr;
    bool centred_ = false;
    bool hiddenWithOwner_ = false;
};

// The work area of the window's monitor, in the screen's own pixels.
QRect WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info)) return {};
    const RECT &r = info.rcWork;
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

}  // namespace

bool ShowSystemBox(const BoxRequest &request) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) return false;
    const auto caption = reinterpret_cast<const wchar_t *>(request.caption.utf16());
    const auto text = reinterpret_cast<const wchar_t *>(request.text.utf16());
    const QWidget *window = request.owner;
    const HWND owner = window ? NativeWindow(window->windowHandle()) : nullptr;
    if (request.kind == BoxRequest::Kind::Help) {
        // Owned by its dialog, which Windows disables while the box is open; the main window
        // and the other dialogs stay usable.
        MessageBoxW(owner, text, caption, MB_OK | MB_APPLMODAL);
    } else if (!ErrorBoxGuard::Standing()) {
        const HWND active = owner ? owner : NativeWindow(TaskbarButtonWindow());
        const ErrorBoxGuard guard(active, WorkAreaOf(active));
        MessageBoxW(active, text, caption, MB_OK | MB_ICONSTOP | MB_APPLMODAL);
    }
    return true;
}

}  // namespace ui
