/*
 * Shows a help or error box and gives the focus back afterwards. ShowBox hands the request to an
 * installed presenter, else to ShowRealBox, which tries the system's box first and builds a Qt one
 * only when that reports false.
 */
#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "ui/designed_look.h"
#include "ui/system_message_box.h"

namespace ui {
namespace {

BoxPresenter &Presenter() {
    static BoxPresenter presenter;
    return presenter;
}

// The error box has no owner, so it is centred on the monitor of the window that was active.
void CentreOnScreenOf(QMessageBox &box, const QWidget *window) {
    QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Not shown yet, so the size must be settled before the centre is computed.
    box.adjustSize();
    QRect frame = box.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    box.move(frame.topLeft());
}

void ShowRealBox(const BoxRequest &request) {
    // Guarded pointers: a widget deleted while the box waits becomes null and is skipped below.
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    if (!ShowSystemBox(request)) {
        const std::unique_ptr<QMessageBox> box = BuildBox(request);
        if (request.kind == BoxRequest::Kind::Error) CentreOnScreenOf(*box, request.owner);
        box->exec();
    }
    // Once a box closes no window is active by itself.
    if (active) active->activateWindow();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace

std::unique_ptr<QMessageBox> BuildBox(const BoxRequest &request) {
    const bool help = request.kind == BoxRequest::Kind::Help;
    // An error box gets no parent; for the Qt box its request's owner only picks the screen.
    auto box = std::make_unique<QMessageBox>(help ? QMessageBox::NoIcon : QMessageBox::Critical,
                                             request.caption, request.text, QMessageBox::Ok,
                                             help ? request.owner.data() : nullptr);
    // Window-modal blocks the owner and its parents; application-modal blocks every window of the
    // program.
    box->setWindowModality(help ? Qt::WindowModal : Qt::ApplicationModal);
    box->setPalette(DesignedPalette());
    return box;
}

void ShowBox(const BoxRequest &request) {
    if (Presenter()) {
        Presenter()(request);
    } else {
        ShowRealBox(request);
    }
}

void SetBoxPresenter(BoxPresenter presenter) { Presenter() = std::move(presenter); }

}  // namespace ui
