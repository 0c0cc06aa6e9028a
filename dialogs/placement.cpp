#include "dialogs/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "ui/monitor_rule.h"

namespace dialogs {

void MoveToActiveMonitor(QWidget &dialog, const QSize &designedOuter) {
    const QWidget *active = QApplication::activeWindow();
    if (!dialog.isHidden() || !active || active == &dialog || !active->screen()) return;
    QList<QRect> monitors;
    for (const QScreen *screen : QGuiApplication::screens()) monitors << screen->geometry();
    const QRect outer(dialog.frameGeometry().topLeft(), designedOuter);
    dialog.move(ui::PlaceOnActiveMonitor(outer, monitors, active->screen()->geometry()));
}

}  // namespace dialogs
