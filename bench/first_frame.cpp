/*
 * Waits for a paint through an application-wide event filter, then runs a callback from the event
 * loop. The filter sees the event before the widget does, so a zero timer puts the callback off
 * until that event is done with.
 */
#include "first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace bench {
namespace {

class Watch : public QObject {
public:
    Watch(std::function<bool(const QWidget *)> awaited, std::function<void()> then)
        : QObject(qApp), awaited_(std::move(awaited)), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            awaited_(static_cast<QWidget *>(watched)->window())) {
            // Removed at once, so that a second paint before the timer fires can't queue `then`
            // again.
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<bool(const QWidget *)> awaited_;
    std::function<void()> then_;
};

}  // namespace

void AfterFirstFrame(std::function<bool(const QWidget *window)> awaited,
                     std::function<void()> then) {
    new Watch(std::move(awaited), std::move(then));
}

}  // namespace bench
