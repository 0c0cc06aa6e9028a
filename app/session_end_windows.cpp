#include "app/session_end.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace app {
namespace {

// Windows asks every top-level window whether the session may end (WM_QUERYENDSESSION:
// Qt answers yes, the program keeps nothing to save) and then tells it that it ends
// (WM_ENDSESSION); after that answer the process may be ended at any moment, so the main
// window is closed while the message is handled.
class SessionEndFilter : public QAbstractNativeEventFilter {
public:
    explicit SessionEndFilter(QWidget *mainWindow) : mainWindow_(mainWindow) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "windows_generic_MSG") return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam && mainWindow_) mainWindow_->close();
        return false;
    }

private:
    QPointer<QWidget> mainWindow_;
};

}  // namespace

void CloseOnSessionEnd(QWidget *mainWindow) {
    auto *filter = new SessionEndFilter(mainWindow);
    QCoreApplication::instance()->installNativeEventFilter(filter);
    QObject::connect(mainWindow, &QObject::destroyed, [filter] {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(filter);
        delete filter;
    });
}

}  // namespace app
