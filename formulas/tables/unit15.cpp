// Centripetal acceleration: a = v² ÷ r, in м/с², м/с and м. Each value is converted right
// after it is parsed; the speed step takes the square root in working units.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// The steps are the law solved for acceleration, speed and radius. Since the speed is squared, its
// sign has no effect on the acceleration or the radius, and the speed step yields the non-negative
// root.
const DialogTable &TForm15() {
    // The length captions run мм, см, м, дм, км, so they are not sorted by size; keep that in mind
    // when comparing them with LengthUnits.
    static const DialogTable table{
        .name = "Form15",
        .caption = "Центростремительное ускорение",
        .menuItem = {"N91", "N4", "Центростремительное ускорение"},
        .window = {1222, 141, 335, 242},
        .formula = "a = v²/r",
        .quantities =
            {
                {"a",
                 "Центростремительное ускорение",
                 {"Label1", "a = "},
                 "Edit1",
                 UnitLabelSpec{"Label4", "м/с^2"}},
                {"v",
                 "Скорость",
                 {"Label2", "v = "},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}}},
                {"r",
                 "Радиус",
                 {"Label3", "r = "},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"мм", "см", "м", "дм", "км"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(71, 32)},
                {"Label2", LabelAt(71, 72)},
                {"Label3", LabelAt(71, 112)},
                {"Label4", LabelAt(207, 32)},
                {"Edit1", {111, 32, 81, 26}, 0},
                {"Edit2", {111, 72, 81, 26}, 1},
                {"Edit3", {111, 112, 81, 26}, 2},
                {"Button1", {89, 152, 105, 33}, 3},
                {"Button2", {217, 152, 41, 33}, 4},
                {"ComboBox1", {207, 72, 57, 26}, 5},
                {"ComboBox2", {206, 112, 58, 26}, 6},
            },
        .steps =
            {
                {"a", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double r = in.given("r");
                     // Evaluated left to right as (v · v) / r, with Ext on the first factor
                     // covering the whole chain. At 72 км/ч, which is 20 м/с, and r = 50 м this is
                     // 400 / 50 = 8.
                     return Store(Ext(v) * v / r);
                 }},
                {"v", "v = √(a·r)",
                 [](Inputs &in) {
                     const double a = in.given("a");
                     const double r = in.given("r");
                     // The conversion has to follow the root: √(8 · 50) = 20 м/с becomes 72 км/ч,
                     // whereas scaling the 400 first would apply the speed factor to a square. The
                     // product a·r must not be negative.
                     return in.fromBase("v", Store(Sqrt(Ext(a) * r)));
                 }},
                {"r", "r = v²/a",
                 [](Inputs &in) {
                     const double a = in.given("a");
                     const double v = in.given("v");
                     // The result is in м before fromBase: 20 · 20 / 8 = 50, or 0.05 with км
                     // chosen.
                     return in.fromBase("r", Store(Ext(v) * v / a));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
