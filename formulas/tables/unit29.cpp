// Kinetic energy: Eк = m·v²/2, in Дж, кг and м/с. Each value is converted right after it is
// parsed; the speed step takes the non-negative square root in working units.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the kinetic energy dialog and solves its formula for the energy, the mass or the
// speed. All three rows have unit boxes, so each step converts its result as the last operation.
// The energy is looked up as Ek, while the formula texts show Eк with a Cyrillic letter; the two
// spellings are not interchangeable as keys.
const DialogTable &TForm29() {
    static const DialogTable table{
        .name = "Form29",
        .caption = "Кинетическая энергия",
        .menuItem = {"N91", "Unit291", "Кинетическая энергия"},
        .window = {650, 180, 320, 260},
        .formula = "Eк = m·v²/2",
        .quantities =
            {
                {{"Ek", "Eк"},
                 "Кинетическая энергия",
                 {"Label1", "Eк = ", "Кинетическая энергия"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"Дж", "кДж"}},
                 NonNegative("Кинетическая энергия не может быть отрицательной.")},
                {"m",
                 "Масса",
                 {"Label2", "m = ", "Масса"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}},
                 NonNegative("Масса не может быть отрицательной.")},
                {"v",
                 "Скорость",
                 {"Label3", "v = ", "Скорость"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &SpeedUnits, {"м/с", "км/ч"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(48, 24)},
                {"Label2", LabelAt(48, 64)},
                {"Label3", LabelAt(48, 104)},
                {"Edit1", {96, 24, 81, 26}, 0},
                {"Edit2", {96, 64, 81, 26}, 1},
                {"Edit3", {96, 104, 81, 26}, 2},
                {"ComboBox1", {192, 24, 57, 26}, 3},
                {"ComboBox2", {192, 64, 57, 26}, 4},
                {"ComboBox3", {192, 104, 57, 26}, 5},
                {"Button1", {48, 152, 129, 41}, 6},
                {"Button2", {192, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"Ek", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double m = in.given("m");
                     const double v = in.given("v");
                     // The speed enters squared, so its sign has no effect: 2 кг at 3 or −3 м/с
                     // gives 9 Дж.
                     return in.fromBase("Ek", Store(Ext(m) * v * v / 2.0));
                 }},
                {"m", "m = 2·Eк/v²",
                 [](Inputs &in) {
                     const double Ek = in.given("Ek");
                     const double v = in.given("v");
                     // Needs a nonzero speed, since a body at rest has zero energy whatever its
                     // mass. 9 Дж at 3 м/с gives 18/9 = 2 кг.
                     return in.fromBase("m", Store(Ext(2.0) * Ek / (Ext(v) * v)));
                 }},
                {"v", "v = √(2·Eк/m)",
                 [](Inputs &in) {
                     const double Ek = in.given("Ek");
                     const double m = in.given("m");
                     // Converting before the root would apply the speed factor to a squared speed.
                     // 100 Дж and 2 кг give √100 = 10 м/с, or 36 км/ч; multiplying by 3,6 under
                     // the root would give about 19. The mass must be nonzero.
                     return in.fromBase("v", Store(Sqrt(Ext(2.0) * Ek / m)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
