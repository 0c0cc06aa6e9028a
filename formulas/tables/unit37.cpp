// Archimedes' force: Fа = ρ·g·V, in Н, кг/м^3 and м^3, with g = 9,8 Н/кг shown in the
// dialog. Each value is converted right after it is parsed. ρ is the density of the liquid
// or gas, V the volume of the body's part immersed in it.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

// Describes the buoyancy dialog and solves it for the force, the density of the surrounding medium
// or the immersed volume. Like a quantity, g has a label in the layout, but it comes from
// constants and is fetched with constant("g"), so it cannot be edited or solved for. The force has
// two names: the steps and lookups use the Latin key "Fa", while the dialog shows "Fа" with a
// Cyrillic second letter. The two look the same on screen but are different strings, so they can't
// be swapped in a lookup.
const DialogTable &TForm37() {
    static const DialogTable table{
        .name = "Form37",
        .caption = "Архимедова сила",
        .menuItem = {"N71", "Unit371", "Архимедова сила"},
        .window = {620, 180, 340, 300},
        .formula = "Fа = ρ·g·V",
        .quantities =
            {
                {{"Fa", "Fа"},
                 "Архимедова сила",
                 {"Label1", "Fа = ", "Архимедова (выталкивающая) сила"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &NewtonUnits, {"Н", "кН"}},
                 NonNegative("Архимедова сила не может быть отрицательной.")},
                {"ρ",
                 "Плотность жидкости или газа",
                 {"Label2", "ρ = ", "Плотность жидкости или газа"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &DensityUnits, {"кг/м^3", "г/см^3"}},
                 kDensityRange},
                {"V",
                 "Объём погружённой части тела",
                 {"Label3", "V = ", "Объём погружённой части тела"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &VolumeUnits, {"м^3", "см^3", "л"}},
                 kVolumeRange},
            },
        .constants = {FixedG("Label4")},
        .layout =
            {
                {"Label1", LabelAt(48, 24)},
                {"Label2", LabelAt(48, 64)},
                {"Label3", LabelAt(48, 104)},
                {"Label4", LabelAt(48, 144)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 89, 26}, 3},
                {"ComboBox2", {208, 64, 89, 26}, 4},
                {"ComboBox3", {208, 104, 89, 26}, 5},
                {"Button1", {48, 192, 145, 41}, 6},
                {"Button2", {208, 192, 89, 41}, 7},
            },
        .steps =
            {
                {"Fa", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double rho = in.given("ρ");
                     const double V = in.given("V");
                     // 2 л is read as 0.002 м^3, so in water of 1000 кг/м^3 the force is 1000 ·
                     // 9.8 · 0.002 = 19.6 Н, or 0.0196 кН.
                     return in.fromBase("Fa", Store(Ext(rho) * in.constant("g") * V));
                 }},
                {"ρ", "ρ = Fа/(g·V)",
                 [](Inputs &in) {
                     // The key here is the all-Latin "Fa", the same spelling as in the first step.
                     const double Fa = in.given("Fa");
                     const double V = in.given("V");
                     // The divisor g·V is worked out in Ext before the division: 19.6 / (9.8 ·
                     // 0.002) = 1000 кг/м^3, or 1 г/см^3.
                     return in.fromBase("ρ", Store(Ext(Fa) / (Ext(in.constant("g")) * V)));
                 }},
                {"V", "V = Fа/(ρ·g)",
                 [](Inputs &in) {
                     const double Fa = in.given("Fa");
                     const double rho = in.given("ρ");
                     // The quotient is in м^3 and usually small, so the unit box matters: 9.8 /
                     // (1000 · 9.8) = 0.001 м^3 is 1 л or 1000 см^3.
                     return in.fromBase("V", Store(Ext(Fa) / (Ext(rho) * in.constant("g"))));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
