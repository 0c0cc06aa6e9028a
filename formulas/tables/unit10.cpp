// Electric power: P = A ÷ t, in Дж, сек and Вт. Each value is converted right after it is
// parsed. The first row's unit box is ComboBox2, the second row's ComboBox1.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// The table is built on the first call, and later calls return the same object, so pointers to its
// rows stay valid. Its steps take their turns in the order A, t, P: with several fields empty, A's
// step is tried first. The quantities name no range, which leaves them without limits, so
// CheckPhysical refuses none of their values.
const DialogTable &TForm10() {
    static const DialogTable table{
        .name = "Form10",
        .caption = "Мощность электрического тока",
        // The menu item's misspelt "электричексого" is its designed text; the caption is right.
        .menuItem = {"A1", "Unit101", "Мощность электричексого тока"},
        .window = {1225, 140, 318, 275},
        .formula = "P = A/t",
        .quantities =
            {
                {"A",
                 "Работа тока",
                 {"Label1", "A = ", "Работа тока"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox2", &EnergyUnits, {"Дж", "кДж", "МДж", "ГДж"}}},
                {"t",
                 "Время",
                 {"Label2", "t  = ", "Время"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &TimeUnits, {"сек", "мин", "ч"}}},
                {"P",
                 "Мощность тока",
                 {"Label5", "P =", "Мощность тока"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "Вт"}},
            },
        .layout =
            {
                {"Label1", LabelAt(58, 40)},
                {"Label2", LabelAt(58, 80)},
                {"Label5", LabelAt(58, 120)},
                {"Label6", LabelAt(194, 120)},
                {"Edit1", {98, 40, 73, 26}, 0},
                {"Edit2", {98, 80, 73, 26}, 1},
                {"Button1", {56, 168, 129, 33}, 2},
                {"Edit3", {98, 120, 81, 26}, 3},
                {"ComboBox1", {187, 80, 56, 26}, 4},
                {"ComboBox2", {186, 40, 57, 26}, 5},
                {"Button2", {200, 168, 49, 33}, 6},
            },
        .steps =
            {
                {"A", "A = P·t",
                 [](Inputs &in) {
                     // given() returns t in seconds and P as typed, since P has a fixed label.
                     // With t = 2 "мин" and P = 50 the product is 120 · 50 = 6000 Дж, which
                     // fromBase turns into 6 where ComboBox2 holds "кДж".
                     const double t = in.given("t");
                     const double P = in.given("P");
                     return in.fromBase("A", Store(Ext(t) * P));
                 }},
                {"t", "t = A/P",
                 [](Inputs &in) {
                     // A is parsed and converted before P is read, so a failure in A's row is the
                     // one reported. 6 "кДж" at 50 Вт gives 6000 / 50 = 120 seconds, written as 2
                     // where the box holds "мин".
                     const double A = in.given("A");
                     const double P = in.given("P");
                     return in.fromBase("t", Store(Ext(A) / P));
                 }},
                {"P", kTheDialogsFormula,
                 [](Inputs &in) {
                     // The quotient is already in Вт and is returned as it is: 6000 / 120 = 50.
                     // Calling fromBase for P would end the program, because P has no unit box.
                     const double A = in.given("A");
                     const double t = in.given("t");
                     return Store(Ext(A) / t);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
