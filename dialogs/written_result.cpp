/*
 * Puts a text into a line edit, then moves the caret, since setText leaves it at the end.
 */
#include "dialogs/written_result.h"

#include <QLineEdit>

namespace dialogs {

void WriteResult(QLineEdit *field, const QString &text) {
    field->setText(text);
    field->setCursorPosition(0);
}

}  // namespace dialogs
