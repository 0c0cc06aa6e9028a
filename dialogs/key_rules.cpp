/*
 * Filters the key presses of watched controls before the controls see them: true swallows the key,
 * false passes it on. Enter is decided first, then characters with Alt, then arrows on a button.
 * Separately, focus changes update the buttons' default state.
 */
#include "dialogs/key_rules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace dialogs {
namespace {

// Alt+8 carries the text "8" and gives true; Alt+Left carries no text and gives false, so on a
// button it still reaches the arrow rule. The empty test must come before front().
bool TypesWithAlt(const QKeyEvent &key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !key.text().isEmpty() &&
           key.text().front().isPrint();
}

}  // namespace

KeyRules::KeyRules(QPushButton *compute, QPushButton *clear,
                   std::function<bool(bool next)> moveFocus, QObject *parent)
    : QObject(parent), compute_(compute), clear_(clear), moveFocus_(std::move(moveFocus)) {}

void KeyRules::watch(QWidget *control) { control->installEventFilter(this); }

void KeyRules::showDefaultFramesIn(QWidget *window) {
    // The signal covers the whole application, hence the window test; now is null when no widget
    // has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget *, QWidget *now) {
        if (now && now->window() == window) showDefaultFrames(now);
    });
}

bool KeyRules::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    const int k = key.key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return handleEnter(key);
    if (TypesWithAlt(key)) return true;
    const bool onButton = qobject_cast<QPushButton *>(watched) != nullptr;
    // If the focus cannot move, the false returned here lets the button have the key.
    if (onButton && (k == Qt::Key_Right || k == Qt::Key_Down)) return moveFocus_(true);
    if (onButton && (k == Qt::Key_Left || k == Qt::Key_Up)) return moveFocus_(false);
    return false;
}

bool KeyRules::handleEnter(const QKeyEvent &key) {
    if (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return true;
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    (focused ? focused : compute_)->click();
    return true;
}

void KeyRules::showDefaultFrames(QWidget *focus) {
    auto *button = qobject_cast<QPushButton *>(focus);
    compute_->setDefault(!button || button == compute_);
    clear_->setDefault(!button || button == clear_);
}

}  // namespace dialogs
