// Mechanical work: A = F·s, in Дж, Н and м. Each value is converted right after it is
// parsed. The force acts along the path, so the work done is never negative.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

// Describes the work dialog as data plus three small functions, one for each quantity that can be
// the unknown. A step is found under the key of the quantity it computes and reads the other two
// through Inputs, so the keys in .steps, in given() and in fromBase() have to match those in
// .quantities.
const DialogTable &TForm40() {
    static const DialogTable table{
        .name = "Form40",
        .caption = "Механическая работа",
        .menuItem = {"N71", "Unit401", "Механическая работа"},
        .window = {620, 210, 340, 260},
        .formula = "A = F·s",
        .quantities =
            {
                {"A",
                 "Механическая работа",
                 {"Label1", "A = ", "Механическая работа"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"Дж", "кДж"}},
                 kWorkRange},
                {"F",
                 "Сила",
                 {"Label2", "F = ", "Сила, направленная вдоль пути"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &NewtonUnits, {"Н", "кН"}},
                 kForceRange},
                {"s",
                 "Путь",
                 {"Label3", "s = ", "Путь, пройденный телом по направлению силы"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &LengthUnits, {"м", "км"}},
                 kPathRange},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 65, 26}, 3},
                {"ComboBox2", {208, 64, 65, 26}, 4},
                {"ComboBox3", {208, 104, 65, 26}, 5},
                {"Button1", {56, 152, 137, 41}, 6},
                {"Button2", {208, 152, 65, 41}, 7},
            },
        .steps =
            {
                {"A", kTheDialogsFormula,
                 [](Inputs &in) {
                     // The inputs are read in separate statements, in the order of the rows.
                     // Inside one expression C++ would leave the order of the two calls open.
                     const double F = in.given("F");
                     const double s = in.given("s");
                     // Wrapping F makes the product an Ext operation; a bare F * s would be worked
                     // out in double first. The product is in Дж, and fromBase turns it into the
                     // unit chosen for A.
                     return in.fromBase("A", Store(Ext(F) * s));
                 }},
                {"F", "F = A/s",
                 [](Inputs &in) {
                     const double A = in.given("A");
                     const double s = in.given("s");
                     // The quotient comes out in Н whatever units the boxes show, as A and s are
                     // already in Дж and м: 6 кДж over 20 м is 6000 / 20 = 300.
                     return in.fromBase("F", Store(Ext(A) / s));
                 }},
                {"s", "s = A/F",
                 [](Inputs &in) {
                     const double A = in.given("A");
                     const double F = in.given("F");
                     // The force is the divisor here, in Н: 6000 Дж by 300 Н gives back 20 м.
                     return in.fromBase("s", Store(Ext(A) / F));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
