#pragma once
// The labels that show a dialog's constants, written with the number format in use:
// "G = 6,67·10⁻¹¹ Н·м²/кг²", named for screen readers "G, Гравитационная постоянная" and
// described by the value and its unit in words.

#include <vector>

#include "dialogs/designed.h"

class QLabel;

namespace dialogs {

struct ConstantLabel {
    const Constant *constant;
    QLabel *label;
};

// Writes every label's text, name and description with the format's separator. A label
// takes the size of its text when told to (dialogs/formula_dialog.h).
void WriteConstants(const std::vector<ConstantLabel> &labels, const numbers::NumberFormat &format);

}  // namespace dialogs
