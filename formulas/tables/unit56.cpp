// The speed of a body that has fallen from rest: v = √(2·g·h), in м/с, м/с² and м, with g
// typed for the planet. Each value is converted right after it is parsed; the height step
// divides in working units.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog linking final speed, gravity and height of a fall, any one of which is solved
// from the other two. A step gets its two inputs through in.given, already in м/с, м/с² or м,
// computes in those units, and converts the result only if its row has a unit box. Speed and
// height have such boxes, while gravity has one fixed unit, so its step returns the stored number
// directly.
const DialogTable &TForm56() {
    // Speed may be zero but gravity and height must be positive, which keeps the divisors 2·g and
    // 2·h away from zero in the two inverse steps.
    static const DialogTable table{
        .name = "Form56",
        .caption = "Скорость при падении с высоты",
        .menuItem = {"N91", "Unit561", "Скорость при падении с высоты"},
        .window = {650, 160, 330, 284},
        .formula = "v = √(2·g·h)",
        .quantities =
            {
                {"v",
                 "Скорость в конце падения",
                 {"Label1", "v = ", "Скорость тела в конце падения"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}},
                 NonNegative("Скорость не может быть отрицательной.")},
                {"g",
                 "Ускорение свободного падения",
                 {"Label2", "g = ", "Ускорение свободного падения на планете, где падает тело"},
                 "Edit2",
                 UnitLabelSpec{"Label4", "м/с^2"},
                 Positive("Ускорение свободного падения должно быть больше нуля.")},
                {"h",
                 "Высота падения",
                 {"Label3", "h = ", "Высота, с которой тело падает без начальной скорости"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"м", "км"}},
                 Positive("Высота падения должна быть больше нуля.")},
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
                     const double h = in.given("h");
                     // The root must be taken before fromBase, because the formula holds in м/с
                     // only. For g = 10 and h = 5 it is √100 = 10 м/с, shown as 36 when км/ч is
                     // chosen.
                     return in.fromBase("v", Store(Sqrt(Ext(2.0) * g * h)));
                 }},
                {"h", "h = v²/(2·g)",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double g = in.given("g");
                     // Both the square and the divisor start with their own Ext, since an Ext in
                     // one bracket does not affect arithmetic inside another. v = 20 and g = 10
                     // give 400/20 = 20 м; v = 0 gives a height of 0, which the rule of h refuses.
                     return in.fromBase("h", Store(Ext(v) * v / (Ext(2.0) * g)));
                 }},
                {"g", "g = v²/(2·h)",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double h = in.given("h");
                     // v = 14 and h = 10 give 196/20 = 9.8 м/с². A speed typed in км/ч has to be
                     // converted before squaring, as the factor 3.6 would otherwise enter twice.
                     return Store(Ext(v) * v / (Ext(2.0) * h));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
