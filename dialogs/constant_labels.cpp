/*
 * Fills in the constants' labels when a dialog is built and again when its number format changes,
 * replacing text, name and description together.
 */
#include "dialogs/constant_labels.h"

#include <QLabel>

#include "dialogs/qt_text.h"
#include "dialogs/spoken_names.h"
#include "formulas/worked_solution.h"

namespace dialogs {

void WriteConstants(const std::vector<ConstantLabel> &labels, const numbers::NumberFormat &format) {
    for (const auto &[constant, label] : labels) {
        label->setText(Text(ConstantShown(*constant, format)));
        label->setAccessibleName(Text(constant->symbol.id) + ", " + Text(constant->name));
        // The value is formatted on its own here, since its unit follows in words.
        label->setAccessibleDescription(Text(numbers::FormatNumber(constant->value, format)) + " " +
                                        UnitSpoken(constant->unit));
    }
}

}  // namespace dialogs
