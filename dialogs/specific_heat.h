#pragma once

#include <vector>

#include "dialogs/dialog_spec.h"

namespace dialogs {

// The solve pass of the heat-of-fusion and heat-of-vaporization dialogs, Q = c · m with
// the specific heat c in Edit1 (Дж/кг), the mass in Edit2 with ComboBox1 and the heat Q in
// Edit3 (Дж), solved top to bottom.
const std::vector<SolveStep> &SpecificHeatSteps();

}  // namespace dialogs
