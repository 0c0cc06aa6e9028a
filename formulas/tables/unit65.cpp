// Rest energy: E = m·c², in Дж and кг, with the speed of light shown in the dialog. Each value
// is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the dialog for rest energy, which links two typed quantities through one constant, the
// speed of light. A step reads the known quantity with given and the constant with constant,
// calculates in Дж and кг, and converts the result for the target's box. Both quantities may be
// zero, since the only divisor in the steps is c².
const DialogTable &TForm65() {
    static const DialogTable table{
        .name = "Form65",
        .caption = "Энергия покоя",
        .menuItem = {"N91", "Unit651", "Энергия покоя"},
        .window = {600, 160, 380, 284},
        .formula = "E = m·c²",
        .quantities =
            {
                {"E",
                 "Энергия покоя",
                 {"Label1", "E = ", "Энергия покоя тела"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"Дж", "кДж", "МДж", "ГДж"}},
                 NonNegative("Энергия покоя не может быть отрицательной.")},
                {"m",
                 "Масса",
                 {"Label2", "m = ", "Масса тела"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}},
                 NonNegative("Масса не может быть отрицательной.")},
            },
        .constants = {{"c", "Скорость света в вакууме", 3e8, "м/с", "Label3"}},
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Edit1", {104, 24, 153, 26}, 0},
                {"Edit2", {104, 64, 153, 26}, 1},
                {"ComboBox1", {272, 24, 65, 26}, 2},
                {"ComboBox2", {272, 64, 65, 26}, 3},
                {"Button1", {40, 152, 217, 41}, 4},
                {"Button2", {272, 152, 65, 41}, 5},
            },
        .steps =
            {
                {"E", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double m = in.given("m");
                     const double c = in.constant("c");
                     // For 2 г, given yields 0.002 кг although the box lists г first. Multiplying
                     // twice by 3e8 gives 1.8e14 Дж, or 180000 in ГДж.
                     return in.fromBase("E", Store(Ext(m) * c * c));
                 }},
                {"m", "m = E/c²",
                 [](Inputs &in) {
                     const double E = in.given("E");
                     const double c = in.constant("c");
                     // The divisor is bracketed and so evaluated on its own, which is why it needs
                     // a second Ext: without it c * c would be a plain double product. For 9 ГДж
                     // the step divides 9e9 by 9e16 and gets 1e-7 кг, or 0.0001 in г.
                     return in.fromBase("m", Store(Ext(E) / (Ext(c) * c)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
