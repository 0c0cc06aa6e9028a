// The lever rule: F₁·l₁ = F₂·l₂, in Н and м. Each value is converted right after it is
// parsed. A force's arm is its distance from the pivot, above zero; the forces may be zero.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

namespace {

// One limit for both arms. It is strict because each arm is a divisor in one of the force steps:
// l₁ for F₁ and l₂ for F₂. The table takes it up when TForm43 first runs, so it has to be
// initialised by then.
const PhysicalRange kArmRange = Positive("Плечо силы должно быть больше нуля.");

}  // namespace

// Describes the lever dialog. The rule is symmetrical, so the four steps are one calculation with
// the names exchanged: multiply force and arm on the side where both are known, then divide by the
// one known value on the other side. This dialog has no step that uses kTheDialogsFormula, as its
// formula has a product on both sides and gives no quantity by itself.
const DialogTable &TForm43() {
    static const DialogTable table{
        .name = "Form43",
        .caption = "Правило рычага",
        .menuItem = {"N71", "Unit431", "Правило рычага"},
        .window = {620, 240, 340, 300},
        .formula = "F₁·l₁ = F₂·l₂",
        .quantities =
            {
                {{"F1", "F₁"},
                 "Первая сила",
                 {"Label1", "F₁ = ", "Сила, действующая на одно плечо рычага"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &NewtonUnits, {"Н", "кН"}},
                 kForceRange},
                {{"l1", "l₁"},
                 "Плечо первой силы",
                 {"Label2", "l₁ = ", "Плечо первой силы: её расстояние от оси вращения"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"м", "см"}},
                 kArmRange},
                {{"F2", "F₂"},
                 "Вторая сила",
                 {"Label3", "F₂ = ", "Сила, действующая на другое плечо рычага"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &NewtonUnits, {"Н", "кН"}},
                 kForceRange},
                {{"l2", "l₂"},
                 "Плечо второй силы",
                 {"Label4", "l₂ = ", "Плечо второй силы: её расстояние от оси вращения"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox4", &LengthUnits, {"м", "см"}},
                 kArmRange},
            },
        .layout =
            {
                {"Label1", LabelAt(48, 24)},
                {"Label2", LabelAt(48, 64)},
                {"Label3", LabelAt(48, 104)},
                {"Label4", LabelAt(48, 144)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"Edit4", {104, 144, 89, 26}, 3},
                {"ComboBox1", {208, 24, 65, 26}, 4},
                {"ComboBox2", {208, 64, 65, 26}, 5},
                {"ComboBox3", {208, 104, 65, 26}, 6},
                {"ComboBox4", {208, 144, 65, 26}, 7},
                {"Button1", {48, 192, 145, 41}, 8},
                {"Button2", {208, 192, 65, 41}, 9},
            },
        .steps =
            {
                {"F1", "F₁ = F₂·l₂/l₁",
                 [](Inputs &in) {
                     // Every step reads its three inputs in the order of the rows, skipping the
                     // unknown; separate statements keep that order fixed.
                     const double l1 = in.given("l1");
                     const double F2 = in.given("F2");
                     const double l2 = in.given("l2");
                     // The operators run from left to right, so the moment F₂·l₂ is formed first,
                     // in Ext, and then divided. Forces are in Н and arms in м by now, so the two
                     // arms may be entered in different units: 10 Н at 30 см against an arm of
                     // 0.15 м is 10 · 0.3 / 0.15 = 20 Н.
                     return in.fromBase("F1", Store(Ext(F2) * l2 / l1));
                 }},
                {"l1", "l₁ = F₂·l₂/F₁",
                 [](Inputs &in) {
                     const double F1 = in.given("F1");
                     const double F2 = in.given("F2");
                     const double l2 = in.given("l2");
                     // The divisor is a force, and forces have a range that differs from that of
                     // the arms. With F₂ = 0 and F₁ above zero the quotient is 0, which lies
                     // outside kArmRange: no arm above zero balances a force against nothing.
                     return in.fromBase("l1", Store(Ext(F2) * l2 / F1));
                 }},
                {"F2", "F₂ = F₁·l₁/l₂",
                 [](Inputs &in) {
                     const double F1 = in.given("F1");
                     const double l1 = in.given("l1");
                     const double l2 = in.given("l2");
                     // The same moment seen from the first side: 20 · 0.15 / 0.3 = 10 Н.
                     return in.fromBase("F2", Store(Ext(F1) * l1 / l2));
                 }},
                {"l2", "l₂ = F₁·l₁/F₂",
                 [](Inputs &in) {
                     const double F1 = in.given("F1");
                     const double l1 = in.given("l1");
                     const double F2 = in.given("F2");
                     // Gives the arm in м before fromBase: 20 · 0.15 / 10 = 0.3, which is 30 in a
                     // box set to см.
                     return in.fromBase("l2", Store(Ext(F1) * l1 / F2));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
