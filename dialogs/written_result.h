#pragma once

class QLineEdit;
class QString;

namespace dialogs {

// Writes a solve's result into its field as a Windows edit takes a text: the caret at its
// start, so that a result wider than the field shows its beginning ("2,00708992…"), never
// the end that QLineEdit::setText scrolls to ("…992315449"), which a pupil would read as the
// answer. What the user types into a field keeps Qt's caret.
void WriteResult(QLineEdit *field, const QString &text);

}  // namespace dialogs
