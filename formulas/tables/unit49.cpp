// Power of a current through a resistance: P = I²·R, in Вт, А and Ом. Each value is
// converted right after it is parsed. The current's strength is the positive root.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes one dialog that relates power, current and resistance, with a step that solves each of
// them from the other two. The steps read working values by key and return theirs through
// in.fromBase, so the unit chosen in a box never enters the arithmetic. The ranges support the
// steps: resistance must be above zero because it is a divisor in the step for the current, while
// power and current may be zero.
const DialogTable &TForm49() {
    // A function-local static: it is built once, on the first call, and the reference handed out
    // stays good until the program ends.
    static const DialogTable table{
        .name = "Form49",
        .caption = "Мощность тока через сопротивление",
        .menuItem = {"A1", "Unit491", "Мощность тока через сопротивление"},
        .window = {580, 160, 410, 260},
        .formula = "P = I²·R",
        .quantities =
            {
                {"P",
                 "Мощность тока",
                 {"Label1", "P = ", "Мощность тока"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &PowerUnits, {"Вт", "кВт"}},
                 NonNegative("Мощность не может быть отрицательной.")},
                {"I",
                 "Сила тока",
                 {"Label2", "I = ", "Сила тока"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &SmallCurrentUnits, {"А", "мА"}},
                 NonNegative("Сила тока не может быть отрицательной.")},
                {"R",
                 "Сопротивление",
                 {"Label3", "R = ", "Сопротивление проводника"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ResistanceUnits, {"Ом", "кОм"}},
                 Positive("Сопротивление должно быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(96, 24)},
                {"Label2", LabelAt(96, 64)},
                {"Label3", LabelAt(96, 104)},
                {"Edit1", {144, 24, 81, 26}, 0},
                {"Edit2", {144, 64, 81, 26}, 1},
                {"Edit3", {144, 104, 81, 26}, 2},
                {"ComboBox1", {240, 24, 57, 26}, 3},
                {"ComboBox2", {240, 64, 57, 26}, 4},
                {"ComboBox3", {240, 104, 57, 26}, 5},
                {"Button1", {96, 152, 129, 41}, 6},
                {"Button2", {240, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"P", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double I = in.given("I");
                     const double R = in.given("R");
                     // The product runs from left to right, so wrapping the first factor keeps the
                     // whole chain in Ext. I = 2 and R = 10 give 2·2·10 = 40 Вт.
                     return in.fromBase("P", Store(Ext(I) * I * R));
                 }},
                {"I", "I = √(P/R)",
                 [](Inputs &in) {
                     const double P = in.given("P");
                     const double R = in.given("R");
                     // P is at least 0 and R above 0, so the quotient under the root cannot be
                     // negative and needs no test here. P = 40 and R = 10 give √4 = 2 А.
                     return in.fromBase("I", Store(Sqrt(Ext(P) / R)));
                 }},
                {"R", "R = P/I²",
                 [](Inputs &in) {
                     const double P = in.given("P");
                     const double I = in.given("I");
                     return in.fromBase("R", Store(Ext(P) / (Ext(I) * I)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
