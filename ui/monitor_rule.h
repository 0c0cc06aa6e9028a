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

}  // namespace ui
