/*
 * Turns a user's typing, clicks and list choices into QTest events. KeyTarget is asked again for
 * each stroke, so a click or a list that opens redirects the keys after it. Fill and Pick rely on
 * this: they click first, then press keys.
 */
#include "user.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QTest>
#include <stdexcept>

namespace user {

BoxRecorder::BoxRecorder() {
    // The presenter keeps this object's address, so the destructor must take it out again.
    ui::SetBoxPresenter([this](const ui::BoxRequest &r) { boxes.push_back(r); });
}

BoxRecorder::~BoxRecorder() { ui::SetBoxPresenter(nullptr); }

QWidget *KeyTarget() {
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

void Type(const QString &text, Qt::KeyboardModifiers modifiers) {
    for (const QChar c : text) {
        // Qt's key codes for Latin letters are those of the capitals: "a" gives 0x41, Qt::Key_A,
        // while the text sent keeps its case.
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, KeyTarget(), key, QString(c), modifiers);
    }
}

void Press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(KeyTarget(), static_cast<Qt::Key>(key), modifiers);
}

void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void Fill(QWidget *field, const QString &text) {
    Click(field);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Type(text);
}

void ReadyForTyping(QComboBox *box) {
    if (box->isEditable()) {
        Fill(box, "");
        return;
    }
    QTest::qWait(QApplication::keyboardInputInterval() + 1);
    box->setFocus(Qt::TabFocusReason);
}

void Pick(QComboBox *box, const QString &item) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    // In an editable box a click on the text only places the cursor; the arrow opens the list.
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    if (!QApplication::activePopupWidget()) throw std::runtime_error("the list did not open");
    // The list ignores a click this soon after it opened, as after a double click.
    Press(Qt::Key_Home);
    // Counted from the first row: the item at index 2 takes two presses.
    for (int i = 0; i < box->findText(item); ++i) Press(Qt::Key_Down);
    Press(Qt::Key_Return);
}

}  // namespace user
