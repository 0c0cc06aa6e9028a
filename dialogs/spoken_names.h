#pragma once
// Names and descriptions for screen readers.

#include <QString>
#include <string_view>

#include "dialogs/dialog_rows.h"

class QObject;

namespace dialogs {

// A unit in words; a text that names no unit, as it stands.
QString UnitSpoken(std::string_view unit);

// Names every field and unit box after its row: "m, Масса", "m, единица"; describes both
// with the row's unit in words ("грамм"), the working unit while the box is empty, and
// follows the box's text for as long as the context lives.
void NameForScreenReaders(const Rows &rows, QObject *context);

}  // namespace dialogs
