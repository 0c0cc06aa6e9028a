// Heat of combustion: Q = q·m, in Дж/кг, кг and Дж.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the dialog that solves Q = q·m for any one of its three quantities and returns a
// single shared, constant table. The quantities tie short keys to labels, edit fields and units,
// the layout places the same controls by name, and the steps look values up by key, so a renamed
// key or control has to change in all of these places together. Only the mass has a unit box, so
// only the mass goes through toBase or fromBase; q and Q are used as parsed.
const DialogTable &TForm3() {
    // Built on the first call and kept until the program ends, so references handed out earlier
    // stay valid.
    static const DialogTable table{
        .name = "Form3",
        .caption = "Удельная теплота сгорания",
        .menuItem = {"A1", "N1", "Удельная теплота сгорания"},
        .window = {1245, 355, 299, 237},
        .formula = "Q = q·m",
        .quantities =
            {
                {"q",
                 "Удельная теплота сгорания",
                 {"Label1", "q = ", "Удельная теплота сгорания"},
                 "Edit1",
                 UnitLabelSpec{"Label3", "Дж/кг"}},
                {"m",
                 "Масса",
                 {"Label2", "m = ", "Масса"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &MassUnits, {"г", "кг", "т"}}},
                {"Q",
                 "Количество теплоты",
                 {"Label5", "Q = ", "Количество теплоты"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "Дж"}},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 56)},
                {"Label3", LabelAt(184, 24)},
                {"Label5", LabelAt(56, 88)},
                {"Label6", LabelAt(184, 88)},
                {"Button1", {56, 136, 105, 41}, 0},
                {"Edit1", {96, 24, 73, 26}, 1},
                {"Edit2", {96, 56, 73, 26}, 2},
                {"Edit3", {96, 88, 73, 26}, 3},
                {"ComboBox1", {184, 56, 49, 26}, 4},
                {"Button2", {184, 136, 49, 41}, 5},
            },
        // The mass's unit is read once both fields are parsed, or once the quotient is.
        .steps =
            {
                {"Q", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double q = in.parse("q");
                     const double m = in.parse("m");
                     // With q = 1000 and 500 г entered, toBase gives 0.5 кг and the product is 500
                     // Дж.
                     return Store(Ext(q) * in.toBase("m", m));
                 }},
                {"m", "m = Q/q",
                 [](Inputs &in) {
                     const double Q = in.parse("Q");
                     const double q = in.parse("q");
                     // The quotient is in кг, so it must pass through fromBase last: 500 / 1000 =
                     // 0.5 кг, which is 500 in г.
                     return in.fromBase("m", Store(Ext(Q) / q));
                 }},
                {"q", "q = Q/m",
                 [](Inputs &in) {
                     const double Q = in.parse("Q");
                     const double m = in.parse("m");
                     // The conversion belongs inside the divisor: 500 Дж over 500 г is 500 / 0.5 =
                     // 1000 Дж/кг, where the raw number would give 1.
                     return Store(Ext(Q) / in.toBase("m", m));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
