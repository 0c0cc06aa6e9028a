// Power of a current through a voltage: P = U²/R, in Вт, В and Ом. Each value is converted
// right after it is parsed. The voltage is the positive root.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes one dialog that relates power, voltage and resistance, with a step for solving each
// from the other two. A step fetches its two known values by key, computes in Вт, В and Ом and
// passes the result to in.fromBase under its own key. The range of the resistance excludes zero,
// which the step for the power relies on when it divides by R. Power and voltage may be zero but
// not negative.
const DialogTable &TForm50() {
    // Initialised on the first call and shared by the later ones; its lifetime is the program's,
    // so returning a reference is sound.
    static const DialogTable table{
        .name = "Form50",
        .caption = "Мощность тока через напряжение",
        .menuItem = {"A1", "Unit501", "Мощность тока через напряжение"},
        .window = {600, 180, 390, 260},
        .formula = "P = U²/R",
        .quantities =
            {
                {"P",
                 "Мощность тока",
                 {"Label1", "P = ", "Мощность тока"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &PowerUnits, {"Вт", "кВт"}},
                 NonNegative("Мощность не может быть отрицательной.")},
                {"U",
                 "Напряжение",
                 {"Label2", "U = ", "Напряжение на концах проводника"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &VoltageUnits, {"В", "кВ"}},
                 NonNegative("Напряжение не может быть отрицательным.")},
                {"R",
                 "Сопротивление",
                 {"Label3", "R = ", "Сопротивление проводника"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ResistanceUnits, {"Ом", "кОм"}},
                 Positive("Сопротивление должно быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(88, 24)},
                {"Label2", LabelAt(88, 64)},
                {"Label3", LabelAt(88, 104)},
                {"Edit1", {136, 24, 81, 26}, 0},
                {"Edit2", {136, 64, 81, 26}, 1},
                {"Edit3", {136, 104, 81, 26}, 2},
                {"ComboBox1", {232, 24, 57, 26}, 3},
                {"ComboBox2", {232, 64, 57, 26}, 4},
                {"ComboBox3", {232, 104, 57, 26}, 5},
                {"Button1", {88, 152, 129, 41}, 6},
                {"Button2", {232, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"P", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double R = in.given("R");
                     // Evaluated from left to right, so U is squared in Ext before the division. U
                     // = 220 and R = 484 give 48400/484 = 100 Вт.
                     return in.fromBase("P", Store(Ext(U) * U / R));
                 }},
                {"U", "U = √(P·R)",
                 [](Inputs &in) {
                     const double P = in.given("P");
                     const double R = in.given("R");
                     // Neither factor can be negative under the ranges above, so the root is real
                     // without a test here. P = 100 and R = 484 give √48400 = 220 В.
                     return in.fromBase("U", Store(Sqrt(Ext(P) * R)));
                 }},
                {"R", "R = U²/P",
                 [](Inputs &in) {
                     const double P = in.given("P");
                     const double U = in.given("U");
                     // The square comes first and the division last: U = 220 and P = 100 give
                     // 48400/100 = 484 Ом. A voltage of 0 with a power above 0 would give R = 0,
                     // outside the Positive range.
                     return in.fromBase("R", Store(Ext(U) * U / P));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
