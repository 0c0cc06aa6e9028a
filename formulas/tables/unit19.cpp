// Conductors in series: R = R₁ + R₂, every resistance in Ом. Each value is converted right
// after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// One sum and two differences make up the steps. The three rows have a unit box each over the same
// ResistanceUnits, so values given in different units are added in Ом, and the answer leaves
// through the box of the solved row.
const DialogTable &TForm19() {
    // The NonNegative message is written out in each of the three rows, so a change of wording has
    // to be made three times.
    static const DialogTable table{
        .name = "Form19",
        .caption = "Последовательное соединение проводников",
        .menuItem = {"A1", "Unit191", "Последовательное соединение проводников"},
        .window = {560, 140, 440, 260},
        .formula = "R = R₁ + R₂",
        .quantities =
            {
                {"R",
                 "Общее сопротивление",
                 {"Label1", "R = ", "Общее сопротивление"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &ResistanceUnits, {"Ом", "кОм", "МОм"}},
                 NonNegative("Сопротивление не может быть отрицательным.")},
                {{"R1", "R₁"},
                 "Сопротивление первого проводника",
                 {"Label2", "R₁ = ", "Сопротивление первого проводника"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &ResistanceUnits, {"Ом", "кОм", "МОм"}},
                 NonNegative("Сопротивление не может быть отрицательным.")},
                {{"R2", "R₂"},
                 "Сопротивление второго проводника",
                 {"Label3", "R₂ = ", "Сопротивление второго проводника"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ResistanceUnits, {"Ом", "кОм", "МОм"}},
                 NonNegative("Сопротивление не может быть отрицательным.")},
            },
        .layout =
            {
                {"Label1", LabelAt(112, 24)},
                {"Label2", LabelAt(112, 64)},
                {"Label3", LabelAt(112, 104)},
                {"Edit1", {160, 24, 89, 26}, 0},
                {"Edit2", {160, 64, 89, 26}, 1},
                {"Edit3", {160, 104, 89, 26}, 2},
                {"ComboBox1", {264, 24, 57, 26}, 3},
                {"ComboBox2", {264, 64, 57, 26}, 4},
                {"ComboBox3", {264, 104, 57, 26}, 5},
                {"Button1", {112, 152, 137, 41}, 6},
                {"Button2", {264, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"R", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double R1 = in.given("R1");
                     const double R2 = in.given("R2");
                     // Adding in Ом is what lets the units differ: 1 кОм and 500 Ом are 1000 + 500
                     // = 1500, handed back as 1.5 if the box of R shows кОм.
                     return in.fromBase("R", Store(Ext(R1) + R2));
                 }},
                {"R1", "R₁ = R − R₂",
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double R2 = in.given("R2");
                     // The total has to be at least R₂ for a non-negative answer, and equal values
                     // give 0. Ext on the first operand makes the subtraction itself run in that
                     // type: 1500 − 500 = 1000 Ом.
                     return in.fromBase("R1", Store(Ext(R) - R2));
                 }},
                {"R2", "R₂ = R − R₁",
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double R1 = in.given("R1");
                     // The same difference with the conductors swapped, so the key handed to
                     // fromBase changes to R2 as well. With R1 in place of it, the answer would be
                     // scaled by the unit of the other conductor: 500 Ом could be taken for кОм.
                     return in.fromBase("R2", Store(Ext(R) - R1));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
