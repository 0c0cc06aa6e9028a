#pragma once
// The keys a formula dialog takes ahead of its controls. Both buttons are default buttons:
// Enter with Shift, Ctrl or Alt does nothing; otherwise Enter on a button clicks that
// button and anywhere else clicks Button1, and the default frame shows which. An open unit
// list takes Enter and Escape itself. On a button the arrow keys move the focus like Tab
// and Shift+Tab.
//
// A character key with Alt types nothing into a field or a unit box, as on Windows, where
// Alt+8 is an access key for the menus (WM_SYSCHAR) and never reaches a control; Qt would
// type the "8". A dialog has no access keys, so there it does nothing. AltGr still types:
// Windows reports it as Ctrl+Alt, which this lets through as Qt does, and X as a shift of
// its own (Qt::GroupSwitchModifier), without Alt.

#include <QObject>
#include <functional>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace dialogs {

class KeyRules : public QObject {
public:
    // moveFocus(true) moves the focus as Tab does, moveFocus(false) as Shift+Tab.
    KeyRules(QPushButton *compute, QPushButton *clear, std::function<bool(bool next)> moveFocus,
             QObject *parent);

    // Takes the keys of this control first.
    void watch(QWidget *control);
    // Shows the default frame on the button that Enter clicks, as the focus moves in the window.
    void showDefaultFramesIn(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleEnter(const QKeyEvent &key);
    void showDefaultFrames(QWidget *focus);

    QPushButton *compute_;
    QPushButton *clear_;
    std::function<bool(bool next)> moveFocus_;
};

}  // namespace dialogs
