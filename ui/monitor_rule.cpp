/*
 * Chooses a monitor for a window and works out where its top-left corner goes, without resizing.
 * The rules take plain rectangles; only WorkAreaNearest asks Qt for the screens. NearestMonitor
 * serves both it and PlaceOnActiveMonitor.
 */
#include "ui/monitor_rule.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace ui {
namespace {

long long Area(const QRect &r) { return r.isEmpty() ? 0 : 1LL * r.width() * r.height(); }

long long Distance(const QRect &a, const QRect &b) {
    // QRect's right() is the last column inside, left + width - 1, so rectangles side by side are
    // 1 apart. Spans that overlap count 0.
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return 1LL * dx * dx + 1LL * dy * dy;
}

}  // namespace

QRect NearestMonitor(const QRect &window, const QList<QRect> &monitors) {
    QRect best;
    long long bestOverlap = 0;
    for (const QRect &m : monitors) {
        const long long overlap = Area(m & window);
        // Strictly greater: on a tie the earlier monitor in the list wins.
        if (overlap > bestOverlap) best = m, bestOverlap = overlap;
    }
    if (bestOverlap > 0) return best;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const QRect &m : monitors) {
        const long long distance = Distance(m, window);
        if (distance < bestDistance) best = m, bestDistance = distance;
    }
    return best;
}

QPoint PlaceOnActiveMonitor(const QRect &dialog, const QList<QRect> &monitors,
                            const QRect &activeMonitor) {
    const QRect from = NearestMonitor(dialog, monitors);
    if (from.isNull() || from == activeMonitor) return dialog.topLeft();
    // From a monitor at x 1920 to one at x 0, a dialog at 2020 goes to 100.
    QPoint place = activeMonitor.topLeft() + (dialog.topLeft() - from.topLeft());
    place.setX(std::min(place.x(), activeMonitor.right() + 1 - dialog.width()));
    place.setY(std::min(place.y(), activeMonitor.bottom() + 1 - dialog.height()));
    return place;
}

QPoint FitInWorkArea(const QRect &window, const QRect &workArea) {
    if (workArea.isEmpty()) return window.topLeft();
    QPoint place = window.topLeft();
    // The left edge is applied last so that it wins: 1200 wide in a work area of 0 to 1023 gives
    // -176, then 0.
    place.setX(std::max(std::min(place.x(), workArea.right() + 1 - window.width()), workArea.left()));
    place.setY(std::max(std::min(place.y(), workArea.bottom() + 1 - window.height()), workArea.top()));
    return place;
}

QRect WorkAreaNearest(const QRect &window) {
    QList<QRect> monitors;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) monitors << screen->geometry();
    const QRect nearest = NearestMonitor(window, monitors);
    for (const QScreen *screen : screens)
        if (screen->geometry() == nearest) return screen->availableGeometry();
    // Reached when there are no screens; FitInWorkArea then leaves the window where it is.
    return {};
}

}  // namespace ui
