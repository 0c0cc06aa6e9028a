#pragma once
// The program's two message boxes, through one seam so that tests can see what would be
// shown without a modal loop.

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace ui {

struct BoxRequest {
    enum class Kind {
        Help,   // owned by its dialog, window-modal, no icon
        Error,  // application-modal, the stop icon
    };
    Kind kind;
    QPointer<QWidget> owner;  // the dialog for help; the window that was active for errors
    QString caption;
    QString text;
};

// The box that Qt draws for a request, with one OK button, not yet shown: the real box where
// the window system has none the program uses (ui/system_message_box.h).
std::unique_ptr<QMessageBox> BuildBox(const BoxRequest &request);

// Shows the box and waits for it to close; then the window that was active is active
// again and the focus is back on the control that had it.
void ShowBox(const BoxRequest &request);

// Replaces how boxes are shown (tests record them); an empty presenter restores the real one.
using BoxPresenter = std::function<void(const BoxRequest &)>;
void SetBoxPresenter(BoxPresenter presenter);

}  // namespace ui
