// Current of conductors in parallel: I = I₁ + I₂, every current in А. Each value is converted
// right after it is parsed. No branch carries a negative current, so one above the whole
// current gives the other's below zero, refused as such.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

namespace {

// Describes one dialog that relates a total current to the currents of two branches, from the
// texts and unit boxes of its controls to the steps that solve it. There is one step for each
// quantity; it takes the other two by key from Inputs, works in А and returns its result through
// in.fromBase. The keys in the steps must match those of the quantities, where the plain "I1"
// stands first and the subscripted "I₁" second. This range serves the three currents alike, so one
// message covers a negative value in any of them.
const PhysicalRange kCurrent = NonNegative("Сила тока не может быть отрицательной.");

}  // namespace

const DialogTable &TForm48() {
    // The first call builds the table; after that the function just returns a reference to the
    // same object, which lives until the program ends.
    static const DialogTable table{
        .name = "Form48",
        .caption = "Сила тока при параллельном соединении",
        .menuItem = {"A1", "Unit481", "Сила тока при параллельном соединении"},
        .window = {540, 240, 440, 260},
        .formula = "I = I₁ + I₂",
        .quantities =
            {
                {"I",
                 "Общая сила тока",
                 {"Label1", "I = ", "Сила тока в неразветвлённой части цепи"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &SmallCurrentUnits, {"А", "мА"}},
                 kCurrent},
                {{"I1", "I₁"},
                 "Сила тока в первом проводнике",
                 {"Label2", "I₁ = ", "Сила тока в первом проводнике"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &SmallCurrentUnits, {"А", "мА"}},
                 kCurrent},
                {{"I2", "I₂"},
                 "Сила тока во втором проводнике",
                 {"Label3", "I₂ = ", "Сила тока во втором проводнике"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &SmallCurrentUnits, {"А", "мА"}},
                 kCurrent},
            },
        .layout =
            {
                {"Label1", LabelAt(112, 24)},
                {"Label2", LabelAt(112, 64)},
                {"Label3", LabelAt(112, 104)},
                {"Edit1", {160, 24, 81, 26}, 0},
                {"Edit2", {160, 64, 81, 26}, 1},
                {"Edit3", {160, 104, 81, 26}, 2},
                {"ComboBox1", {256, 24, 57, 26}, 3},
                {"ComboBox2", {256, 64, 57, 26}, 4},
                {"ComboBox3", {256, 104, 57, 26}, 5},
                {"Button1", {112, 152, 129, 41}, 6},
                {"Button2", {256, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"I", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double I1 = in.given("I1");
                     const double I2 = in.given("I2");
                     // 0.25 А and 500 мА arrive as 0.25 and 0.5 and give 0.75 А. Both terms are 0
                     // or more, so the sum keeps within the range.
                     return in.fromBase("I", Store(Ext(I1) + I2));
                 }},
                {"I1", "I₁ = I − I₂",
                 [](Inputs &in) {
                     const double I = in.given("I");
                     const double I2 = in.given("I2");
                     // I = 1 and I₂ = 1.5 give −0.5. The step does not compare the two itself,
                     // since kCurrent already sets the limit at zero.
                     return in.fromBase("I1", Store(Ext(I) - I2));
                 }},
                {"I2", "I₂ = I − I₁",
                 [](Inputs &in) {
                     const double I = in.given("I");
                     const double I1 = in.given("I1");
                     // A branch may take the whole current: I = 2 and I₁ = 2 leave 0 for the other
                     // one, still within the range.
                     return in.fromBase("I2", Store(Ext(I) - I1));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
