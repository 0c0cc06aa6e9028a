// Uniform straight-line motion: s = v·t, in м, м/с and с. Each value is converted right after
// it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the uniform motion dialog and solves s = v·t for whichever quantity is asked.
// Displacement and velocity are projections on an axis and may be negative, while time is declared
// non-negative. Each step reads its two inputs in working units, does one multiplication or
// division and converts the result last, so the choice of км/ч or мин never enters the arithmetic.
const DialogTable &TForm24() {
    static const DialogTable table{
        .name = "Form24",
        .caption = "Равномерное прямолинейное движение",
        .menuItem = {"N91", "Unit241", "Равномерное прямолинейное движение"},
        .window = {600, 120, 380, 260},
        .formula = "s = v·t",
        .quantities =
            {
                {"s",
                 "Перемещение",
                 {"Label1", "s = ", "Перемещение (проекция на ось: отрицательное, если направлено против оси)"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "км"}}},
                {"v",
                 "Скорость",
                 {"Label2", "v = ", "Скорость (проекция на ось: отрицательная, если направлена против оси)"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &SpeedUnits, {"м/с", "км/ч"}}},
                {"t",
                 "Время",
                 {"Label3", "t = ", "Время"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ShortTimeUnits, {"с", "мин", "ч"}},
                 NonNegative("Время не может быть отрицательным.")},
            },
        .layout =
            {
                {"Label1", LabelAt(80, 24)},
                {"Label2", LabelAt(80, 64)},
                {"Label3", LabelAt(80, 104)},
                {"Edit1", {128, 24, 81, 26}, 0},
                {"Edit2", {128, 64, 81, 26}, 1},
                {"Edit3", {128, 104, 81, 26}, 2},
                {"ComboBox1", {224, 24, 57, 26}, 3},
                {"ComboBox2", {224, 64, 57, 26}, 4},
                {"ComboBox3", {224, 104, 57, 26}, 5},
                {"Button1", {80, 152, 129, 41}, 6},
                {"Button2", {224, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"s", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double t = in.given("t");
                     // The sign of the velocity carries over to the displacement: −10 м/с for 60 с
                     // gives −600 м.
                     return in.fromBase("s", Store(Ext(v) * t));
                 }},
                {"v", "v = s/t",
                 [](Inputs &in) {
                     const double s = in.given("s");
                     const double t = in.given("t");
                     // Needs a nonzero time. 600 м in 60 с gives 10 м/с, which is 36 when the row
                     // shows км/ч.
                     return in.fromBase("v", Store(Ext(s) / t));
                 }},
                {"t", "t = s/v",
                 [](Inputs &in) {
                     const double s = in.given("s");
                     const double v = in.given("v");
                     // Two negative projections still give a positive time: −600 м at −10 м/с
                     // takes 60 с. A body at rest has v = 0, and then no quotient defines the
                     // time.
                     return in.fromBase("t", Store(Ext(s) / v));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
