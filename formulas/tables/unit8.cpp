// Ohm's law: I = U ÷ R, in В, Ом and А. Each value is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the Ohm's law dialog, with a step for each of voltage, resistance and current. given
// both parses a value and brings it to В, Ом or А, so the formulas need no scale factors. Voltage
// and resistance have unit boxes and go back through fromBase, while the current is returned
// directly in А. The table also sets its own fonts for the fields and boxes.
const DialogTable &TForm8() {
    static const DialogTable table{
        .name = "Form8",
        .caption = "Закон Ома",
        .menuItem = {"A1", "Unit81", "Закон Ома"},
        .window = {1201, 155, 360, 270},
        .formula = "I = U/R",
        .quantities =
            {
                {"U",
                 "Напряжение",
                 {"Label1", "U = ", "Напряжение"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &VoltageUnits, {"В", "кВ", "МВ", "ГВ"}}},
                {"R",
                 "Сопротивление",
                 {"Label2", "R = ", "Сопротивление"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &ResistanceUnits, {"Ом", "кОм", "МОм", "ГОм"}}},
                {"I",
                 "Сила тока",
                 {"Label5", "I = ", "Сила тока"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "А"}},
            },
        .layout =
            {
                {"Label1", LabelAt(72, 48)},
                {"Label2", LabelAt(72, 88)},
                {"Label5", LabelAt(72, 128)},
                {"Label6", LabelAt(232, 128)},
                {"Edit1", {128, 48, 73, 21}, 0},
                {"Edit2", {128, 88, 73, 21}, 1},
                {"Button1", {96, 168, 105, 33}, 2},
                {"Edit3", {128, 128, 81, 21}, 3},
                {"ComboBox1", {224, 48, 57, 21}, 4},
                {"ComboBox2", {224, 88, 57, 21}, 5},
                {"Button2", {224, 168, 41, 33}, 6},
            },
        .steps =
            {
                {"U", "U = I·R",
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double I = in.given("I");
                     // 0.5 А through 2 кОм is calculated as 0.5 * 2000 = 1000 В, which the box
                     // shows as 1 in кВ.
                     return in.fromBase("U", Store(Ext(I) * R));
                 }},
                {"R", "R = U/I",
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double I = in.given("I");
                     // The quotient is in Ом because U is already in В. 220 В at 0.5 А gives 440,
                     // or 0.44 when кОм is chosen.
                     return in.fromBase("R", Store(Ext(U) / I));
                 }},
                {"I", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double R = in.given("R");
                     // Both prefixes are gone before the division, so they may differ: 6 кВ over 3
                     // МОм is 6000 / 3000000 = 0.002 А. The result stays in А, the only unit on
                     // its label.
                     return Store(Ext(U) / R);
                 }},
            },
        .fonts = {.fields = kWindowFont, .boxes = kWindowFont, .itemHeight = 13},
    };
    return table;
}

}  // namespace formulas
