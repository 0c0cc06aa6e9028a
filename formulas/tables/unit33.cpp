// Period of a simple pendulum: T = 2π·√(l/g), in с, м and м/с². The length is converted right
// after it is parsed; the period step takes the square root in working units.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the simple pendulum dialog and solves its formula for the period, the length or the
// acceleration. The period step uses a square root; the other two come from squaring the formula,
// so they need only products and a quotient. The length alone has a unit box and is worked on in
// м, while T and g keep their fixed units. All three quantities carry a non-negative range, which
// suits the square root and the squared period.
const DialogTable &TForm33() {
    static const DialogTable table{
        .name = "Form33",
        .caption = "Период математического маятника",
        .menuItem = {"N91", "Unit331", "Период математического маятника"},
        .window = {620, 170, 360, 260},
        .formula = "T = 2π·√(l/g)",
        .quantities =
            {
                {"T",
                 "Период колебаний",
                 {"Label1", "T = ", "Период колебаний"},
                 "Edit1",
                 UnitLabelSpec{"Label4", "с"},
                 NonNegative("Период не может быть отрицательным.")},
                {"l",
                 "Длина маятника",
                 {"Label2", "l = ", "Длина маятника"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "см"}},
                 NonNegative("Длина не может быть отрицательной.")},
                {"g",
                 "Ускорение свободного падения",
                 {"Label3", "g = ", "Ускорение свободного падения"},
                 "Edit3",
                 UnitLabelSpec{"Label5", "м/с^2"},
                 NonNegative("Ускорение свободного падения не может быть отрицательным.")},
            },
        .layout =
            {
                {"Label1", LabelAt(72, 24)},
                {"Label2", LabelAt(72, 64)},
                {"Label3", LabelAt(72, 104)},
                {"Label4", LabelAt(216, 24)},
                {"Label5", LabelAt(216, 104)},
                {"Edit1", {120, 24, 81, 26}, 0},
                {"Edit2", {120, 64, 81, 26}, 1},
                {"Edit3", {120, 104, 81, 26}, 2},
                {"ComboBox1", {216, 64, 57, 26}, 3},
                {"Button1", {72, 152, 129, 41}, 4},
                {"Button2", {216, 152, 57, 41}, 5},
            },
        .steps =
            {
                {"T", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double l = in.given("l");
                     const double g = in.given("g");
                     // The whole chain, with the root and the factor 2π, is worked out before
                     // Store is applied once at the end. A length of 100 см is read as 1 м, and
                     // with g = 9.8 the period is about 2.007 с.
                     return Store(Ext(2.0) * kPi * Sqrt(Ext(l) / g));
                 }},
                {"l", "l = g·T²/(4π²)",
                 [](Inputs &in) {
                     const double T = in.given("T");
                     const double g = in.given("g");
                     // T is squared by multiplying twice; the leading Ext covers those products,
                     // and the 4π² divisor starts with its own Ext. For T = 2 and g = 9.8 this is
                     // 39.2 / 39.478, about 0.993 м, or 99.3 см.
                     return in.fromBase("l", Store(Ext(g) * T * T / (Ext(4.0) * kPi * kPi)));
                 }},
                {"g", "g = 4π²·l/T²",
                 [](Inputs &in) {
                     // T is read before l although l stands in the numerator, which keeps to the
                     // order of the fields in the dialog.
                     const double T = in.given("T");
                     const double l = in.given("l");
                     // For l = 1 м and T = 2 с this is 39.478 / 4, about 9.87 м/с².
                     return Store(Ext(4.0) * kPi * kPi * l / (Ext(T) * T));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
