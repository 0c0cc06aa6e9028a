// Electric voltage: U = A ÷ q, in Дж, Кл and В.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the dialog for voltage as work divided by charge and solves it for any of the three
// quantities. The steps first parse both inputs and only then convert the work to Дж with toBase.
// Charge and voltage have fixed labels, Кл and В, so parse alone is enough for them and their
// results are returned unconverted.
const DialogTable &TForm7() {
    static const DialogTable table{
        .name = "Form7",
        .caption = "Электрическое напряжение",
        .menuItem = {"A1", "Unit71", "Электрическое напряжение"},
        .window = {1226, 194, 302, 233},
        .formula = "U = A/q",
        .quantities =
            {
                {"A",
                 "Работа тока",
                 {"Label1", "A = ", "Работа тока"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"кДж", "МДж", "ГДж", "Дж"}}},
                {"q",
                 "Электрический заряд",
                 {"Label2", "q = ", "Электрический заряд"},
                 "Edit2",
                 UnitLabelSpec{"Label4", "Кл"}},
                {"U",
                 "Напряжение",
                 {"Label5", "U =", "Напряжения"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "В"}},
            },
        .layout =
            {
                {"Label1", LabelAt(49, 29)},
                {"Label2", LabelAt(49, 61)},
                {"Label4", LabelAt(193, 61)},
                {"Label5", LabelAt(49, 93)},
                {"Label6", LabelAt(201, 93)},
                {"Edit1", {89, 29, 81, 26}, 0},
                {"Edit2", {89, 61, 81, 26}, 1},
                {"Button1", {48, 128, 121, 41}, 2},
                {"Edit3", {89, 93, 81, 26}, 3},
                {"ComboBox1", {185, 29, 57, 26}, 4},
                {"Button2", {192, 128, 49, 41}, 5},
            },
        .steps =
            {
                {"A", "A = U·q",
                 [](Inputs &in) {
                     const double q = in.parse("q");
                     const double U = in.parse("U");
                     // 220 В times 50 Кл is 11000 Дж, and fromBase makes that 11 when the box says
                     // кДж.
                     return in.fromBase("A", Store(Ext(U) * q));
                 }},
                {"q", "q = A/U",
                 [](Inputs &in) {
                     const double A = in.parse("A");
                     const double U = in.parse("U");
                     // A still holds the number as typed, so it has to go through toBase before
                     // the division. 6 кДж becomes 6000 Дж, and at 12 В the charge is 500 Кл;
                     // dividing the typed 6 would be wrong by a factor of 1000.
                     return Store(Ext(in.toBase("A", A)) / U);
                 }},
                {"U", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double A = in.parse("A");
                     const double q = in.parse("q");
                     // The work is converted only after q has been parsed too. 1.2 кДж over 100 Кл
                     // is 1200 / 100 = 12 В.
                     return Store(Ext(in.toBase("A", A)) / q);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
