// Power of a current: P = U·I, in Вт, В and А. Each value is converted right after it is
// parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

const DialogTable &TForm21() {
    static const DialogTable table{
        .name = "Form21",
        .caption = "Мощность тока",
        .menuItem = {"A1", "Unit211", "Мощность тока"},
        .window = {680, 130, 320, 260},
        .formula = "P = U·I",
        .quantities =
            {
                {"P",
                 "Мощность тока",
                 {"Label1", "P = ", "Мощность тока"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &PowerUnits, {"Вт", "кВт"}}},
                {"U",
                 "Напряжение",
                 {"Label2", "U = ", "Напряжение"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &VoltageUnits, {"В", "кВ"}}},
                {"I",
                 "Сила тока",
                 {"Label3", "I = ", "Сила тока"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &SmallCurrentUnits, {"А", "мА"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Edit1", {96, 24, 89, 26}, 0},
                {"Edit2", {96, 64, 89, 26}, 1},
                {"Edit3", {96, 104, 89, 26}, 2},
                {"ComboBox1", {200, 24, 57, 26}, 3},
                {"ComboBox2", {200, 64, 57, 26}, 4},
                {"ComboBox3", {200, 104, 57, 26}, 5},
                {"Button1", {56, 152, 129, 41}, 6},
                {"Button2", {200, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"P", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double I = in.given("I");
                     // A single Ext operand takes the product out of plain double arithmetic, and
                     // Store turns it back into a double. 220 В and 2 А give 440 Вт.
                     return in.fromBase("P", Store(Ext(U) * I));
                 }},
                {"U", "U = P/I",
                 [](Inputs &in) {
                     const double P = in.given("P");
                     const double I = in.given("I");
                     // The quotient exists only for a nonzero current: 440 Вт at 2 А gives 220 В.
                     return in.fromBase("U", Store(Ext(P) / I));
                 }},
                {"I", "I = P/U",
                 [](Inputs &in) {
                     const double P = in.given("P");
                     const double U = in.given("U");
                     return in.fromBase("I", Store(Ext(P) / U));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
