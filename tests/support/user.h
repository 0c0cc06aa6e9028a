#pragma once
// Driving widgets as a user does, with real key and mouse events, and seeing what the
// message boxes would show.

#include <QString>
#include <vector>

#include "ui/message_box.h"

class QComboBox;
class QWidget;

namespace user {

// Records every box instead of showing it, for as long as it lives.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();

    std::vector<ui::BoxRequest> boxes;
};

// Where a key stroke goes: into an open popup list, or else to the focused control.
QWidget *KeyTarget();

// Types each character as a key stroke carrying it, as an X keyboard sends it, with the
// modifiers held.
void Type(const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Click(QWidget *widget);

// Clicks the control, selects all its text and types the new one.
void Fill(QWidget *field, const QString &text);
// Makes the box ready for typing a unit: an editable box emptied and focused; a fixed list
// focused once letters typed into it before no longer add to a new prefix.
void ReadyForTyping(QComboBox *box);
// Opens the box's list with the mouse and picks the item with the keyboard.
void Pick(QComboBox *box, const QString &item);

}  // namespace user
