#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace dialogs {

// Opens a window at its designed screen position with its designed outer size, frame and
// title bar included. Until the window system reports the frame, the client area is the
// outer size less assumedFrame; once it does, the client area is sized again so that the
// outer size is the designed one.
class DesignedGeometry : public QObject {
public:
    DesignedGeometry(QWidget *window, const QRect &outer, const QSize &assumedFrame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    QSize outerSize_;
    bool fitted_ = false;
};

// The frame and title bar of an ordinary sizable window, as far as no window system says
// otherwise. A menu bar is part of the window, below the title bar.
inline constexpr QSize kStandardFrame{16, 39};

}  // namespace dialogs
