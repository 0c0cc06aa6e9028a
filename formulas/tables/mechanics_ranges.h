#pragma once
// What the quantities of the grade 7 mechanics dialogs can physically be, each refusal with
// its sentence, shared where several dialogs have the same quantity. A size that a formula
// divides by (a volume, an area, a density, a time, a lever arm, a stiffness) must be above
// zero; a force, a path or a depth may be zero.

#include "formulas/table.h"

namespace formulas {

inline const PhysicalRange kMassRange = NonNegative("Масса не может быть отрицательной.");
inline const PhysicalRange kVolumeRange = Positive("Объём должен быть больше нуля.");
inline const PhysicalRange kDensityRange = Positive("Плотность должна быть больше нуля.");
inline const PhysicalRange kPressureRange = NonNegative("Давление не может быть отрицательным.");
inline const PhysicalRange kForceRange = NonNegative("Сила не может быть отрицательной.");
inline const PhysicalRange kPathRange = NonNegative("Путь не может быть отрицательным.");
inline const PhysicalRange kWorkRange = NonNegative("Работа не может быть отрицательной.");

// g as the grade 7 book fixes it, shown in the dialog.
inline Constant FixedG(const char *label) {
    return {"g", "Ускорение свободного падения", 9.8, "Н/кг", label};
}

}  // namespace formulas
