// The Joule–Lenz law: Q = I² · R · t, in А, Ом, сек and Дж. Each value is converted right
// after it is parsed; the current step takes the square root in working units.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

const DialogTable &TForm12() {
    // A function-local static is initialised once, even if several threads make the first call
    // together, and it lives until the program ends.
    static const DialogTable table{
        .name = "Form12",
        .caption = "Закон Джоуля-Ленца",
        .menuItem = {"A1", "Unit121", "Закон Джоуля-Ленца"},
        .window = {1180, 125, 338, 304},
        .formula = "Q = I²·R·t",
        .quantities =
            {
                {"I",
                 "Сила тока",
                 {"Label1", "I  = ", "Сила тока"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &CurrentUnits, {"А", "кА", "МА", "ГА"}}},
                {"R",
                 "Сопротивление проводника",
                 {"Label2", "R = ", "Сопротивление проводника"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &ResistanceUnits, {"Ом", "кОм", "МОм", "ГОм"}}},
                {"t",
                 "Время",
                 {"Label3", "t  = ", "Время"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &TimeUnits, {"сек", "мин", "ч"}}},
                {"Q",
                 "Количество теплоты",
                 {"Label7", "Q =", "Количество теплоты"},
                 "Edit4",
                 UnitLabelSpec{"Label8", "Дж"}},
            },
        .layout =
            {
                {"Label1", LabelAt(63, 31)},
                {"Label2", LabelAt(63, 71)},
                {"Label3", LabelAt(63, 111)},
                {"Label7", LabelAt(63, 151)},
                {"Label8", LabelAt(215, 151)},
                {"Edit1", {103, 31, 81, 26}, 0},
                {"Edit2", {103, 71, 81, 26}, 1},
                {"Edit3", {103, 111, 81, 26}, 2},
                {"Button1", {64, 192, 113, 41}, 3},
                {"Edit4", {103, 151, 89, 26}, 4},
                {"ComboBox1", {207, 31, 57, 26}, 5},
                {"ComboBox2", {207, 71, 57, 26}, 6},
                {"ComboBox3", {207, 111, 57, 26}, 7},
                {"Button2", {216, 192, 49, 41}, 8},
            },
        .steps =
            {
                {"I", "I = √(Q/(R·t))",
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double t = in.given("t");
                     const double Q = in.given("Q");
                     // The root comes before fromBase because the box's factor belongs to the
                     // current, not to its square. For 4000000 under the root, the result is 2000
                     // А, or 2 кА; scaling first would give √4000, about 63. The root is the
                     // non-negative one, so the direction of the current is not recovered, and
                     // Q/(R·t) must not be negative for a real answer.
                     return in.fromBase("I", Store(Sqrt(Ext(Q) / (Ext(R) * t))));
                 }},
                {"R", "R = Q/(I²·t)",
                 [](Inputs &in) {
                     const double I = in.given("I");
                     const double t = in.given("t");
                     const double Q = in.given("Q");
                     // Multiplication runs left to right, so the single Ext at the front carries
                     // through I · I · t. Example: 2400 / (2 · 2 · 60) = 10 Ом.
                     return in.fromBase("R", Store(Ext(Q) / (Ext(I) * I * t)));
                 }},
                {"t", "t = Q/(I²·R)",
                 [](Inputs &in) {
                     const double I = in.given("I");
                     const double R = in.given("R");
                     const double Q = in.given("Q");
                     // Here the divisor is I²·R: 2400 / (2 · 2 · 10) = 60 сек, handed back as 1
                     // when мин is chosen.
                     return in.fromBase("t", Store(Ext(Q) / (Ext(I) * I * R)));
                 }},
                {"Q", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double I = in.given("I");
                     const double R = in.given("R");
                     const double t = in.given("t");
                     // The heat is returned directly in Дж, the unit on its label: 2 · 2 · 10 · 60
                     // = 2400. Doubling the current makes it four times as large.
                     return Store(Ext(I) * I * R * t);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
