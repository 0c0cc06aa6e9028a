// Voltage of conductors in series: U = U₁ + U₂, every voltage in В. Each value is converted
// right after it is parsed. No voltage of a conductor is negative, so one above the whole
// voltage gives the other's below zero, refused as such.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

namespace {

// Describes one dialog that relates three voltages: its captions, unit boxes, control placement
// and a step for solving each quantity from the other two. A step looks up the two known voltages
// by key with in.given, computes the third and hands it to in.fromBase under the key of the
// quantity solved for. The steps capture nothing, so what they know comes through the Inputs
// argument. The three quantities share this one range, so the same message answers a negative
// voltage in any of them.
const PhysicalRange kVoltage = NonNegative("Напряжение не может быть отрицательным.");

}  // namespace

const DialogTable &TForm47() {
    // Built on the first call and kept to the end of the program, so the returned reference stays
    // valid and later calls get the same table.
    static const DialogTable table{
        .name = "Form47",
        .caption = "Напряжение при последовательном соединении",
        .menuItem = {"A1", "Unit471", "Напряжение при последовательном соединении"},
        .window = {520, 220, 460, 260},
        .formula = "U = U₁ + U₂",
        .quantities =
            {
                {"U",
                 "Общее напряжение",
                 {"Label1", "U = ", "Общее напряжение"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &VoltageUnits, {"В", "кВ"}},
                 kVoltage},
                {{"U1", "U₁"},
                 "Напряжение на первом проводнике",
                 {"Label2", "U₁ = ", "Напряжение на первом проводнике"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &VoltageUnits, {"В", "кВ"}},
                 kVoltage},
                {{"U2", "U₂"},
                 "Напряжение на втором проводнике",
                 {"Label3", "U₂ = ", "Напряжение на втором проводнике"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &VoltageUnits, {"В", "кВ"}},
                 kVoltage},
            },
        .layout =
            {
                {"Label1", LabelAt(120, 24)},
                {"Label2", LabelAt(120, 64)},
                {"Label3", LabelAt(120, 104)},
                {"Edit1", {168, 24, 81, 26}, 0},
                {"Edit2", {168, 64, 81, 26}, 1},
                {"Edit3", {168, 104, 81, 26}, 2},
                {"ComboBox1", {264, 24, 57, 26}, 3},
                {"ComboBox2", {264, 64, 57, 26}, 4},
                {"ComboBox3", {264, 104, 57, 26}, 5},
                {"Button1", {120, 152, 129, 41}, 6},
                {"Button2", {264, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"U", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double U1 = in.given("U1");
                     const double U2 = in.given("U2");
                     // 2 В and 0.5 кВ arrive as 2 and 500 and give 502 В. Two voltages within the
                     // range cannot add up to one below it.
                     return in.fromBase("U", Store(Ext(U1) + U2));
                 }},
                {"U1", "U₁ = U − U₂",
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double U2 = in.given("U2");
                     // U = 5 and U₂ = 7 give −2, which this step passes on without a test of its
                     // own: the limit belongs to kVoltage.
                     return in.fromBase("U1", Store(Ext(U) - U2));
                 }},
                {"U2", "U₂ = U − U₁",
                 [](Inputs &in) {
                     const double U = in.given("U");
                     const double U1 = in.given("U1");
                     // Equal voltages are no error: U = 12 and U₁ = 12 give 0, which the range
                     // admits.
                     return in.fromBase("U2", Store(Ext(U) - U1));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
