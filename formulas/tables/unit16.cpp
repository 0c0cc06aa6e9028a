// Momentum of a body: p = m · V, in кг·м/с, кг and м/с. Each value is converted right after
// it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// The product and its two quotients share the same three keys, with the speed stored as V and
// written as v in the formulas. Reads follow the row order, V before m, even where the formula
// names the mass first.
const DialogTable &TForm16() {
    // Unlike the momentum, which has a fixed unit, the speed and the mass each have a box, so
    // their steps end in fromBase.
    static const DialogTable table{
        .name = "Form16",
        .caption = "Импульс тела",
        .menuItem = {"N91", "sad1", "Импульс тела"},
        .window = {1249, 231, 338, 276},
        .formula = "p = m·v",
        .quantities =
            {
                // The momentum is read and written in кг·м/с, and its label says so.
                {"p",
                 "Импульс тела",
                 {"Label1", "p = "},
                 "Edit1",
                 UnitLabelSpec{"Label5", "кг*м/с"}},
                {{"V", "v"},
                 "Скорость",
                 {"Label2", "V = "},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}}},
                {"m",
                 "Масса",
                 {"Label3", "m = "},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}}},
            },
        .layout =
            {
                {"Label2", LabelAt(48, 72)},
                {"Label1", LabelAt(48, 32)},
                {"Label5", LabelAt(216, 32)},
                {"Label3", LabelAt(48, 112)},
                {"Edit2", {88, 72, 105, 26}, 0},
                {"ComboBox1", {216, 72, 57, 26}, 1},
                {"Button1", {48, 168, 153, 33}, 2},
                {"Button2", {232, 168, 41, 33}, 3},
                {"Edit1", {88, 32, 105, 26}, 4},
                {"Edit3", {88, 112, 113, 26}, 5},
                {"ComboBox2", {216, 112, 57, 26}, 6},
            },
        .steps =
            {
                {"p", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double V = in.given("V");
                     const double m = in.given("m");
                     // Both factors must already be in кг and м/с for the label кг*м/с to hold:
                     // 500 г at 36 км/ч is 0.5 · 10 = 5.
                     return Store(Ext(m) * V);
                 }},
                {"V", "v = p/m",
                 [](Inputs &in) {
                     const double p = in.given("p");
                     const double m = in.given("m");
                     // The quotient is a speed in м/с, here 5 / 0.5 = 10, and the box of row V
                     // turns it into 36 when км/ч is chosen. The mass must not be zero.
                     return in.fromBase("V", Store(Ext(p) / m));
                 }},
                {"m", "m = p/v",
                 [](Inputs &in) {
                     const double p = in.given("p");
                     const double V = in.given("V");
                     // A body at rest has zero momentum whatever its mass, so the speed must
                     // differ from zero here. Example: 5 / 10 = 0.5 кг, or 500 in г.
                     return in.fromBase("m", Store(Ext(p) / V));
                 }},
            },
        .clearCaption = kCyrillicEs,
        .background = Background::ButtonHighlight,
    };
    // Returning by reference avoids copying the table, and the reference stays valid after the
    // call because the object is static.
    return table;
}

}  // namespace formulas
