/*
 * Watches a label's mouse events and opens its help box on a left click. The label is the parent,
 * so this object is deleted with it.
 */
#include "dialogs/label_help.h"

#include <QLabel>
#include <QMouseEvent>

#include "ui/failure_route.h"
#include "ui/message_box.h"

namespace dialogs {

LabelHelp::LabelHelp(QLabel *label, QWidget *dialog, QString caption, QString help)
    : QObject(label),
      label_(label),
      dialog_(dialog),
      caption_(std::move(caption)),
      help_(std::move(help)) {
    label->installEventFilter(this);
}

bool LabelHelp::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::MouseButtonRelease || watched != label_) return false;
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    // Qt sends the release to the label that was pressed even when the pointer has left it, so
    // dragging off cancels the click.
    if (mouse.button() == Qt::LeftButton && label_->rect().contains(mouse.pos()))
        ui::Guarded([this] {
            ui::ShowBox({ui::BoxRequest::Kind::Help, dialog_, caption_, help_});
        })();
    return false;
}

}  // namespace dialogs
