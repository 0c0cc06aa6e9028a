// Pressure of a liquid: p = ρ·g·h, in Па, кг/м^3 and м, with g = 9,8 Н/кг shown in the
// dialog. Each value is converted right after it is parsed. At the surface (h = 0) the
// liquid adds no pressure, so the depth may be zero.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

// Describes the liquid pressure dialog, which has three editable quantities and one fixed value.
// The g of the formula is no quantity: it is listed under constants, tied to Label4, and the steps
// fetch it with constant("g") instead of given, so it has no edit field and no step that solves
// for it. The three quantities all have unit boxes, so the results leave through fromBase. Depth
// has its own non-negative range, while pressure and density use shared ones.
const DialogTable &TForm36() {
    // Designated initializers must keep the order in which DialogTable declares its members, so
    // constants has to stay between quantities and layout.
    static const DialogTable table{
        .name = "Form36",
        .caption = "Давление жидкости",
        .menuItem = {"N71", "Unit361", "Давление жидкости"},
        .window = {620, 170, 340, 300},
        .formula = "p = ρ·g·h",
        .quantities =
            {
                {"p",
                 "Давление жидкости",
                 {"Label1", "p = ", "Давление жидкости на глубине h"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &PressureUnits, {"Па", "кПа"}},
                 kPressureRange},
                {"ρ",
                 "Плотность жидкости",
                 {"Label2", "ρ = ", "Плотность жидкости"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &DensityUnits, {"кг/м^3", "г/см^3"}},
                 kDensityRange},
                {"h",
                 "Глубина",
                 {"Label3", "h = ", "Глубина: высота столба жидкости над этим местом"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &LengthUnits, {"м", "см"}},
                 NonNegative("Глубина не может быть отрицательной.")},
            },
        .constants = {FixedG("Label4")},
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Label4", LabelAt(56, 144)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 89, 26}, 3},
                {"ComboBox2", {208, 64, 89, 26}, 4},
                {"ComboBox3", {208, 104, 89, 26}, 5},
                {"Button1", {56, 192, 137, 41}, 6},
                {"Button2", {208, 192, 89, 41}, 7},
            },
        .steps =
            {
                {"p", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double rho = in.given("ρ");
                     const double h = in.given("h");
                     // For 1 г/см^3 and 10 м the density is read as 1000 кг/м^3, and 1000 · 9.8 ·
                     // 10 = 98000 Па, or 98 кПа.
                     return in.fromBase("p", Store(Ext(rho) * in.constant("g") * h));
                 }},
                {"ρ", "ρ = p/(g·h)",
                 [](Inputs &in) {
                     const double p = in.given("p");
                     const double h = in.given("h");
                     // Ext wraps the constant because it opens the parenthesised product, which is
                     // evaluated on its own before the division. 98000 / (9.8 · 10) = 1000 кг/м^3,
                     // or 1 г/см^3.
                     return in.fromBase("ρ", Store(Ext(p) / (Ext(in.constant("g")) * h)));
                 }},
                {"h", "h = p/(ρ·g)",
                 [](Inputs &in) {
                     const double p = in.given("p");
                     const double rho = in.given("ρ");
                     // The product ρ·g is formed first and divides the pressure once: 9800 / (1000
                     // · 9.8) = 1 м, or 100 см.
                     return in.fromBase("h", Store(Ext(p) / (Ext(rho) * in.constant("g"))));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
