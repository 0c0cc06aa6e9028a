// The first cosmic speed of a planet: v = √(g·R), in м/с, м/с² and м, with g typed for the
// planet at its surface. Each value is converted right after it is parsed; the steps for g
// and R divide in working units.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the dialog for orbital speed at a planet's surface and solves it for v, R or g. Speed
// and radius have unit boxes, so the steps that yield them end in fromBase, while g has one fixed
// unit and its step returns the quotient as it is. All three steps calculate in м/с, м/с² and м,
// whatever the boxes show. The table is built on the first call and shared by later ones.
const DialogTable &TForm64() {
    static const DialogTable table{
        .name = "Form64",
        .caption = "Первая космическая скорость",
        .menuItem = {"N91", "Unit641", "Первая космическая скорость"},
        .window = {650, 160, 330, 284},
        .formula = "v = √(g·R)",
        .quantities =
            {
                {"v",
                 "Первая космическая скорость",
                 {"Label1", "v = ",
                  "Первая космическая скорость: скорость спутника на круговой орбите у "
                  "поверхности планеты"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/с"}},
                 NonNegative("Скорость не может быть отрицательной.")},
                {"g",
                 "Ускорение свободного падения",
                 {"Label2", "g = ", "Ускорение свободного падения у поверхности планеты"},
                 "Edit2",
                 UnitLabelSpec{"Label4", "м/с^2"},
                 Positive("Ускорение свободного падения должно быть больше нуля.")},
                {"R",
                 "Радиус планеты",
                 {"Label3", "R = ", "Радиус планеты"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"км", "м"}},
                 Positive("Радиус планеты должен быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(208, 64)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 57, 26}, 3},
                {"ComboBox2", {208, 104, 57, 26}, 4},
                {"Button1", {40, 152, 153, 41}, 5},
                {"Button2", {208, 152, 57, 41}, 6},
            },
        .steps =
            {
                {"v", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double g = in.given("g");
                     const double R = in.given("R");
                     // The root is taken of the Ext product, before Store is applied to the
                     // result. For g = 10 and R = 6400 км, given yields 6400000 м, the product is
                     // 64000000, and the root is 8000 м/с, or 8 in км/с. The Positive conditions
                     // on g and R keep the radicand above zero.
                     return in.fromBase("v", Store(Sqrt(Ext(g) * R)));
                 }},
                {"R", "R = v²/g",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double g = in.given("g");
                     // Evaluation runs left to right, so v is squared as an Ext value and then
                     // divided. 8 км/с becomes 8000 м/с, and 64000000 / 10 gives 6400000 м, which
                     // fromBase shows as 6400 in км.
                     return in.fromBase("R", Store(Ext(v) * v / g));
                 }},
                {"g", "g = v²/R",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double R = in.given("R");
                     // No fromBase here, because м/с^2 is a fixed label and the quotient is
                     // already in it: 64000000 / 6400000 = 10.
                     return Store(Ext(v) * v / R);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
