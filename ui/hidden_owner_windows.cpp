#include "ui/hidden_owner.h"

#include <QCoreApplication>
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

}  // namespace ui
