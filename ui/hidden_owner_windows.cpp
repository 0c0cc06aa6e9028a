#include "ui/hidden_owner.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace ui {

QWindow *HiddenOwner() {
    // One per application object: it goes with the application, after the windows it owns.
    static QPointer<QWindow> owner;
    if (!owner) {
        owner = new QWindow;
        owner->setObjectName(QStringLiteral("HiddenOwner"));
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, owner.data(), &QObject::deleteLater);
        owner->create();
    }
    return owner;
}

QWindow *TaskbarButtonWindow() {
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->type() == Qt::Window && !window->transientParent())
            return window;
    return nullptr;
}

}  // namespace ui
