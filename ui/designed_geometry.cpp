/*
 * Sizes a window twice: the constructor from an assumed frame, then an event filter once the real
 * frame is known. The helpers give a client area of fixed size and a scroll area that takes it
 * over.
 */
#include "ui/designed_geometry.h"

#include <QEvent>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

#include "ui/monitor_rule.h"

namespace ui {

DesignedGeometry::DesignedGeometry(QWidget *window, const QRect &outer)
    : QObject(window), window_(window), outerSize_(outer.size()) {
    // A window's position is that of its frame; on a screen too small for the designed
    // place, the nearest place in its work area.
    window->move(FitInWorkArea(outer, WorkAreaNearest(outer)));
    window->resize(outer.size() - kStandardFrame);
    window->installEventFilter(this);
}

bool DesignedGeometry::eventFilter(QObject *, QEvent *event) {
    const QEvent::Type type = event->type();
    if (fitted_ || (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize))
        return false;
    const QWindow *handle = window_->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    // No handle or no frame reported yet: a later show, move or resize tries again.
    if (frame.isNull()) return false;
    // Set first, since the resize below can re-enter this filter.
    fitted_ = true;
    // Margins of 8 left, 31 top, 8 right and 8 bottom turn 400 x 300 outer into 384 x 261.
    window_->resize(outerSize_.width() - frame.left() - frame.right(),
                    outerSize_.height() - frame.top() - frame.bottom());
    return false;
}

QWidget *FixedClientArea(const QSize &clientSize, QWidget *parent) {
    auto *client = new QWidget(parent);
    client->setFixedSize(clientSize);
    return client;
}

QScrollArea *Scrolling(QWidget *client) {
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(client);
    return scroll;
}

}  // namespace ui
