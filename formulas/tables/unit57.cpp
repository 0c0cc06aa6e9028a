// The speed of uniform motion on a circle: v = 2·π·R/T, in м/с, м and с. Each value is
// converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog for motion on a circle that solves for speed, radius or period. The three
// quantities have unit boxes, so each step takes its inputs in м/с, м and с and passes its result
// through fromBase under its own key. The Positive rules matter to the arithmetic as well as to
// the meaning: period and speed serve as divisors, and a zero radius would make the period zero.
const DialogTable &TForm57() {
    // R and T are capital Latin keys; a step has to ask for them in exactly this spelling, as the
    // lookup strings repeat the row keys.
    static const DialogTable table{
        .name = "Form57",
        .caption = "Скорость при движении по окружности",
        .menuItem = {"N91", "Unit571", "Скорость при движении по окружности"},
        .window = {570, 160, 420, 284},
        .formula = "v = 2·π·R/T",
        .quantities =
            {
                {"v",
                 "Скорость",
                 {"Label1", "v = ", "Скорость движения по окружности"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч", "км/с"}},
                 Positive("Скорость движения по окружности должна быть больше нуля.")},
                {"R",
                 "Радиус окружности",
                 {"Label2", "R = ", "Радиус окружности"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"см", "м", "км"}},
                 Positive("Радиус окружности должен быть больше нуля.")},
                {"T",
                 "Период обращения",
                 {"Label3", "T = ", "Период обращения: время одного оборота"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ShortTimeUnits, {"с", "мин", "ч"}},
                 Positive("Период обращения должен быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(88, 24)},
                {"Label2", LabelAt(88, 64)},
                {"Label3", LabelAt(88, 104)},
                {"Edit1", {152, 24, 89, 26}, 0},
                {"Edit2", {152, 64, 89, 26}, 1},
                {"Edit3", {152, 104, 89, 26}, 2},
                {"ComboBox1", {256, 24, 57, 26}, 3},
                {"ComboBox2", {256, 64, 57, 26}, 4},
                {"ComboBox3", {256, 104, 57, 26}, 5},
                {"Button1", {88, 152, 153, 41}, 6},
                {"Button2", {256, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"v", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double T = in.given("T");
                     // The product is built from Ext(2.0) onwards, so kPi, R and T are applied one
                     // by one to the Ext value. R = 100 м and T = 20 с give about 31.4 м/с, or
                     // about 113 км/ч.
                     return in.fromBase("v", Store(Ext(2.0) * kPi * R / T));
                 }},
                {"R", "R = v·T/(2·π)",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double T = in.given("T");
                     // The brackets keep 2·π together as the divisor; without them the quotient
                     // would be multiplied by π instead of divided by it. v = 10 and T = 62.8 give
                     // about 99.95 м.
                     return in.fromBase("R", Store(Ext(v) * T / (Ext(2.0) * kPi)));
                 }},
                {"T", "T = 2·π·R/v",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double R = in.given("R");
                     // R = 100 м and v = 10 м/с give about 62.8 с, which is about 1.05 when the
                     // result is shown in мин. A speed typed as 36 км/ч reaches this line as 10.
                     return in.fromBase("T", Store(Ext(2.0) * kPi * R / v));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
