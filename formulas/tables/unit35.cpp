// Pressure of a solid body: p = F/S, in Па, Н and м^2. Each value is converted right after
// it is parsed. A body presses on an area above zero.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

// Describes the dialog for the pressure of a body on its support and solves it for pressure, force
// or area. All three quantities have unit boxes, so the steps compute purely in Па, Н and м^2 and
// convert only at the edges, through given and fromBase. Pressure and force take their ranges from
// mechanics_ranges.h, while the area has a range written here, with a message that speaks of the
// support. That range excludes zero, since the area is the divisor of the main formula.
const DialogTable &TForm35() {
    static const DialogTable table{
        .name = "Form35",
        .caption = "Давление твёрдого тела",
        .menuItem = {"N71", "Unit351", "Давление твёрдого тела"},
        .window = {620, 160, 340, 260},
        .formula = "p = F/S",
        .quantities =
            {
                {"p",
                 "Давление",
                 {"Label1", "p = ", "Давление"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &PressureUnits, {"Па", "кПа"}},
                 kPressureRange},
                {"F",
                 "Сила давления",
                 {"Label2", "F = ", "Сила давления, перпендикулярная поверхности"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &NewtonUnits, {"Н", "кН"}},
                 kForceRange},
                {"S",
                 "Площадь опоры",
                 {"Label3", "S = ", "Площадь поверхности, на которую давит тело"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &SurfaceUnits, {"м^2", "см^2"}},
                 Positive("Площадь опоры должна быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 65, 26}, 3},
                {"ComboBox2", {208, 64, 65, 26}, 4},
                {"ComboBox3", {208, 104, 65, 26}, 5},
                {"Button1", {56, 152, 137, 41}, 6},
                {"Button2", {208, 152, 65, 41}, 7},
            },
        .steps =
            {
                {"p", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double S = in.given("S");
                     // Converting the area first matters, because см^2 differs from м^2 by a
                     // factor of 10000: 500 Н on 200 см^2 is 500 / 0.02 = 25000 Па, or 25 кПа.
                     return in.fromBase("p", Store(Ext(F) / S));
                 }},
                {"F", "F = p·S",
                 [](Inputs &in) {
                     const double p = in.given("p");
                     const double S = in.given("S");
                     // The inverse of the step above: 25 кПа is read as 25000 Па, and over 0.02
                     // м^2 it gives 500 Н, or 0.5 кН.
                     return in.fromBase("F", Store(Ext(p) * S));
                 }},
                {"S", "S = F/p",
                 [](Inputs &in) {
                     // Pressure is read before force, in field order, even though it is the
                     // divisor.
                     const double p = in.given("p");
                     const double F = in.given("F");
                     // 500 / 25000 = 0.02 м^2, which fromBase turns into 200 for см^2.
                     return in.fromBase("S", Store(Ext(F) / p));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
