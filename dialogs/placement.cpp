/*
 * Works out a hidden dialog's position as an outer rectangle of the designed size, then moves the
 * dialog once.
 */
#include "dialogs/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "ui/monitor_rule.h"

namespace dialogs {

void PlaceForShowing(QWidget &dialog, const QSize &designedOuter) {
    // A minimised dialog is not hidden either, so it keeps its place.
    if (!dialog.isHidden()) return;
    QRect outer(dialog.frameGeometry().topLeft(), designedOuter);
    const QWidget *active = QApplication::activeWindow();
    if (active && active != &dialog && active->screen()) {
        QList<QRect> monitors;
        for (const QScreen *screen : QGuiApplication::screens()) monitors << screen->geometry();
        outer.moveTopLeft(ui::PlaceOnActiveMonitor(outer, monitors, active->screen()->geometry()));
    }
    // The work area is looked up after any change of monitor.
    dialog.move(ui::FitInWorkArea(outer, ui::WorkAreaNearest(outer)));
}

}  // namespace dialogs
