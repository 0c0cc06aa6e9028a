#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace ui {

// The monitor nearest to a window: the one it overlaps most, or, overlapping none, the
// closest one.
QRect NearestMonitor(const QRect &window, const QList<QRect> &monitors);

// Where a dialog that becomes visible goes while a window on activeMonitor is active. When
// its nearest monitor is another one it keeps its offset from that monitor's top-left
// corner on the active one, then moves left and up as far as needed for its right and
// bottom edges to stay there. Otherwise, and on a single monitor, it stays.
QPoint PlaceOnActiveMonitor(const QRect &dialog, const QList<QRect> &monitors,
                            const QRect &activeMonitor);

// Where a window goes so that the whole of it lies in a work area (a monitor less its
// taskbars and panels): where it fits, it stays; otherwise it moves left and up just as far
// as it needs, as the monitor rule moves it, or right and down where it stands out beyond
// the left or top edge. One larger than the work area keeps its title bar in reach, at the
// work area's left and top edges.
QPoint FitInWorkArea(const QRect &window, const QRect &workArea);

// The work area of the screen nearest to the window, as the window system reports it.
QRect WorkAreaNearest(const QRect &window);

}  // namespace ui
