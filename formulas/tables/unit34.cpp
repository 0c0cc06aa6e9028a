// Density of a substance: ρ = m/V, in кг/м^3, кг and м^3. Each value is converted right after
// it is parsed. A body has a volume and a substance a density above zero.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

// Describes the density dialog, in which density, mass and volume each have a unit box. That makes
// the three steps alike: given brings both inputs to base units, the formula is applied, and
// fromBase takes the result to the unit chosen for the wanted quantity. Mixed units such as г with
// л therefore need no special case in the formulas. The accepted ranges are shared constants from
// mechanics_ranges.h, so a change to one of them reaches beyond this dialog.
const DialogTable &TForm34() {
    static const DialogTable table{
        .name = "Form34",
        .caption = "Плотность вещества",
        .menuItem = {"N71", "Unit341", "Плотность вещества"},
        .window = {620, 150, 340, 260},
        .formula = "ρ = m/V",
        .quantities =
            {
                {"ρ",
                 "Плотность вещества",
                 {"Label1", "ρ = ", "Плотность вещества"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &DensityUnits, {"кг/м^3", "г/см^3"}},
                 kDensityRange},
                {"m",
                 "Масса",
                 {"Label2", "m = ", "Масса тела"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}},
                 kMassRange},
                {"V",
                 "Объём",
                 {"Label3", "V = ", "Объём тела"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &VolumeUnits, {"м^3", "см^3", "л"}},
                 kVolumeRange},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 89, 26}, 3},
                {"ComboBox2", {208, 64, 89, 26}, 4},
                {"ComboBox3", {208, 104, 89, 26}, 5},
                {"Button1", {56, 152, 137, 41}, 6},
                {"Button2", {208, 152, 89, 41}, 7},
            },
        .steps =
            {
                {"ρ", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double m = in.given("m");
                     const double V = in.given("V");
                     // 2700 г in 1 л is read as 2.7 кg and 0.001 м^3, giving 2700 кг/м^3, which
                     // fromBase shows as 2.7 for г/см^3.
                     return in.fromBase("ρ", Store(Ext(m) / V));
                 }},
                {"m", "m = ρ·V",
                 [](Inputs &in) {
                     const double rho = in.given("ρ");
                     const double V = in.given("V");
                     // Both factors are in base units, so the product is in кг: 1000 · 0.002 = 2,
                     // or 2000 when г is chosen.
                     return in.fromBase("m", Store(Ext(rho) * V));
                 }},
                {"V", "V = m/ρ",
                 [](Inputs &in) {
                     // The density is read first although it is the divisor, following the order
                     // of the fields.
                     const double rho = in.given("ρ");
                     const double m = in.given("m");
                     // 2 кг at 1000 кг/м^3 gives 0.002 м^3, which becomes 2 for л or 2000 for
                     // см^3.
                     return in.fromBase("V", Store(Ext(m) / rho));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
