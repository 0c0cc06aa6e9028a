// Potential energy: Eп = m·g·h, in Дж, кг, Н/кг and м. Each value is converted right after it
// is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the potential energy dialog and the four ways to solve its formula, one for each
// quantity. A step reads the other three through given, which yields them in base units, computes,
// and converts the result back with fromBase if the wanted quantity has a unit box; g has a fixed
// unit label and skips that. The energy is keyed "Ep" in Latin letters while its visible symbol is
// "Eп", and the steps must use the key. Mass and g carry a non-negative range, but energy and
// height carry none, because a height below the zero level is meaningful and makes the energy
// negative.
const DialogTable &TForm30() {
    static const DialogTable table{
        .name = "Form30",
        .caption = "Потенциальная энергия",
        .menuItem = {"N91", "Unit301", "Потенциальная энергия"},
        .window = {640, 210, 320, 300},
        .formula = "Eп = m·g·h",
        .quantities =
            {
                {{"Ep", "Eп"},
                 "Потенциальная энергия",
                 {"Label1", "Eп = ", "Потенциальная энергия"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"Дж", "кДж"}}},
                {"m",
                 "Масса",
                 {"Label2", "m = ", "Масса"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}},
                 NonNegative("Масса не может быть отрицательной.")},
                {"g",
                 "Ускорение свободного падения",
                 {"Label3", "g = ", "Ускорение свободного падения"},
                 "Edit3",
                 UnitLabelSpec{"Label5", "Н/кг"},
                 NonNegative("Ускорение свободного падения не может быть отрицательным.")},
                {"h",
                 "Высота",
                 {"Label4", "h = ", "Высота над нулевым уровнем (отрицательная — ниже него)"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox3", &LengthUnits, {"м", "см", "км"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(48, 24)},
                {"Label2", LabelAt(48, 64)},
                {"Label3", LabelAt(48, 104)},
                {"Label4", LabelAt(48, 144)},
                {"Label5", LabelAt(192, 104)},
                {"Edit1", {96, 24, 81, 26}, 0},
                {"Edit2", {96, 64, 81, 26}, 1},
                {"Edit3", {96, 104, 81, 26}, 2},
                {"Edit4", {96, 144, 81, 26}, 3},
                {"ComboBox1", {192, 24, 57, 26}, 4},
                {"ComboBox2", {192, 64, 57, 26}, 5},
                {"ComboBox3", {192, 144, 57, 26}, 6},
                {"Button1", {48, 192, 129, 41}, 7},
                {"Button2", {192, 192, 57, 41}, 8},
            },
        .steps =
            {
                {"Ep", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double m = in.given("m");
                     const double g = in.given("g");
                     const double h = in.given("h");
                     // The Ext on the first factor carries through the product, since it is
                     // evaluated from left to right. For m = 2, g = 9.8 and h = -3 the result is
                     // -58.8 Дж, or -0.0588 кДж.
                     return in.fromBase("Ep", Store(Ext(m) * g * h));
                 }},
                {"m", "m = Eп/(g·h)",
                 [](Inputs &in) {
                     const double Ep = in.given("Ep");
                     const double g = in.given("g");
                     const double h = in.given("h");
                     // The divisor needs an Ext of its own: the parentheses are evaluated
                     // separately, and g * h would otherwise be a plain double product. A negative
                     // energy with a negative height still gives a positive mass: -58.8 / (9.8 ·
                     // -3) = 2 кг.
                     return in.fromBase("m", Store(Ext(Ep) / (Ext(g) * h)));
                 }},
                {"g", "g = Eп/(m·h)",
                 [](Inputs &in) {
                     const double Ep = in.given("Ep");
                     const double m = in.given("m");
                     const double h = in.given("h");
                     // Returned without fromBase because the unit of g is a fixed label, Н/кг.
                     return Store(Ext(Ep) / (Ext(m) * h));
                 }},
                {"h", "h = Eп/(m·g)",
                 [](Inputs &in) {
                     const double Ep = in.given("Ep");
                     const double m = in.given("m");
                     const double g = in.given("g");
                     // The sign of the energy passes to the height: -58.8 / (2 · 9.8) = -3 м, a
                     // point below the zero level, or -300 in см.
                     return in.fromBase("h", Store(Ext(Ep) / (Ext(m) * g)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
