#pragma once

#include <vector>

#include "formulas/table.h"

namespace formulas {

// The solve pass of the heat-of-fusion and heat-of-vaporization dialogs, Q = c·m, solved
// top to bottom: the specific latent heat c (λ or L, in Дж/кг), the mass m (with its unit
// box), the heat Q (in Дж). The unit is read once both fields are parsed, or once the
// quotient is.
std::vector<SolveStep> LatentHeatSteps(const char *heat);

}  // namespace formulas
