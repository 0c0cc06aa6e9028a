// Work of electric current: A = U · I · t, in В, А, сек and Дж. Each value is converted
// right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Builds the table on the first call and hands out the same object on later calls. Its four steps
// each solve one quantity of the law from the other three, fetching those from Inputs by the names
// listed under quantities.
const DialogTable &TForm11() {
    // Designated initialisers have to follow the order in which DialogTable declares its members,
    // so a new entry goes in its declared place. Control names such as Edit1 stand under both
    // quantities and layout, so a rename has to touch both.
    static const DialogTable table{
        .name = "Form11",
        .caption = "Работа электрического тока",
        .menuItem = {"A1", "Unit111", "Работа электрического тока"},
        .window = {1210, 128, 328, 303},
        .formula = "A = U·I·t",
        .quantities =
            {
                {"U",
                 "Напряжение",
                 {"Label1", "U = ", "Напряжение"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &VoltageUnits, {"В", "кВ", "МВ", "ГВ"}}},
                {"I",
                 "Сила тока",
                 {"Label2", "I  = ", "Сила тока"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &CurrentUnits, {"А", "кА", "МА", "ГА"}}},
                {"t",
                 "Время",
                 {"Label3", "t  = ", "Время"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &TimeUnits, {"сек", "мин", "ч"}}},
                // The caption's "А" is the Cyrillic letter, as designed.
                {"A", "Работа тока", {"Label7", "А ="}, "Edit4", UnitLabelSpec{"Label8", "Дж"}},
            },
        .layout =
            {
                {"Label1", LabelAt(64, 27)},
                {"Label2", LabelAt(64, 67)},
                {"Label3", LabelAt(64, 107)},
                {"Label7", LabelAt(64, 147)},
                {"Label8", LabelAt(208, 147)},
                {"Edit1", {104, 27, 73, 26}, 0},
                {"Edit2", {104, 67, 73, 26}, 1},
                {"Edit3", {104, 107, 73, 26}, 2},
                {"Button1", {64, 184, 129, 41}, 3},
                {"Edit4", {104, 147, 81, 26}, 4},
                {"ComboBox1", {200, 27, 57, 26}, 5},
                {"ComboBox2", {200, 67, 57, 26}, 6},
                {"ComboBox3", {200, 107, 57, 26}, 7},
                {"Button2", {216, 184, 41, 41}, 8},
            },
        .steps =
            {
                {"U", "U = A/(I·t)",
                 [](Inputs &in) {
                     // The reads are separate statements so that they run in row order; as
                     // operands of one expression, their order would be unspecified in C++.
                     const double I = in.given("I");
                     const double t = in.given("t");
                     const double A = in.given("A");
                     // The divisor needs its own Ext: without it I * t would be a plain double
                     // product, formed before the division. With 132000 Дж, 2 А and 300 сек this
                     // gives 132000 / 600 = 220 В.
                     return in.fromBase("U", Store(Ext(A) / (Ext(I) * t)));
                 }},
                {"I", "I = A/(U·t)",
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double t = in.given("t");
                     const double A = in.given("A");
                     // The name passed to fromBase has to be that of the solved row, because the
                     // current has its own unit box.
                     return in.fromBase("I", Store(Ext(A) / (Ext(U) * t)));
                 }},
                {"t", "t = A/(U·I)",
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double I = in.given("I");
                     const double A = in.given("A");
                     // The quotient is in сек until fromBase: 132000 / (220 · 2) = 300, which is 5
                     // with мин chosen.
                     return in.fromBase("t", Store(Ext(A) / (Ext(U) * I)));
                 }},
                {"A", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double I = in.given("I");
                     const double t = in.given("t");
                     // No fromBase here, since the work has a fixed Дж label instead of a unit
                     // box.
                     return Store(Ext(U) * I * t);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
