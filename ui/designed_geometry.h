#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace ui {

// Opens a window at its designed screen position with its designed outer size, frame and
// title bar included; where the window would not lie wholly in the work area of its
// monitor there, as near to it as it does (ui/monitor_rule.h). Until the window system reports the frame, the client area is the
// outer size less kStandardFrame; once it does, the client area is sized again so that the
// outer size is the designed one.
class DesignedGeometry : public QObject {
public:
    DesignedGeometry(QWidget *window, const QRect &outer);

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

// A window's client area as designed, which holds the controls: they never move or scale
// with the window.
QWidget *FixedClientArea(const QSize &clientSize, QWidget *parent = nullptr);
// A scroll area around a client area, so that a window made smaller than it scrolls.
QScrollArea *Scrolling(QWidget *client);

}  // namespace ui
