#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "ui/hidden_owner.h"
#include "ui/taskbar.h"

namespace ui {

void ShowOffTaskbar(QWidget *window, const std::function<void()> &show) {
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        // Windows gives a button to every shown window without an owner; Qt hands a window's
        // transient parent to Windows as its owner when it shows the window. An owned window
        // stays in front of its owner only; the owner is never shown, so the program's
        // windows still come to the front by a click, each on its own. A window has its
        // QWindow once its platform window is made, which its first show would do.
        window->winId();
        window->windowHandle()->setTransientParent(HiddenOwner());
    }
    show();
}

}  // namespace ui
