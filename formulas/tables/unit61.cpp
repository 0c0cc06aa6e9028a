// Conservation of momentum for two bodies that move on together after they meet:
// m₁·v₁ + m₂·v₂ = (m₁ + m₂)·v, in кг and м/с. The velocities are projections on the axis,
// each of either sign; a mass solved for from velocities that the bodies cannot have (the
// common velocity not between theirs) comes out not positive and is refused. Each value is
// converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog for two bodies that share one velocity after meeting, solving any of the two
// masses and three velocities from the other four. Each step is the momentum balance rearranged
// for its own quantity, computed in кг and м/с and converted back through fromBase. The masses
// must be positive, while the velocity rows carry no rule because a minus sign means motion
// against the axis. The rows give the subscripted symbols a second, plain key, such as m1 for m₁,
// and the steps use that one.
const DialogTable &TForm61() {
    // The dialog's formula is a balance with v on its right side, not solved for anything, so each
    // step, including the one for v, spells out its own rearranged text.
    static const DialogTable table{
        .name = "Form61",
        .caption = "Закон сохранения импульса",
        .menuItem = {"N91", "Unit611", "Закон сохранения импульса"},
        .window = {650, 140, 330, 338},
        .formula = "m₁·v₁ + m₂·v₂ = (m₁ + m₂)·v",
        .quantities =
            {
                {{"m1", "m₁"},
                 "Масса первого тела",
                 {"Label1", "m₁ = ", "Масса первого тела"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &MassUnits, {"г", "кг", "т"}},
                 Positive("Масса первого тела должна быть больше нуля.")},
                {{"v1", "v₁"},
                 "Скорость первого тела до встречи",
                 {"Label2", "v₁ = ",
                  "Скорость первого тела до встречи (проекция): со знаком минус, если тело "
                  "движется против оси"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &SpeedUnits, {"м/с", "км/ч"}}},
                {{"m2", "m₂"},
                 "Масса второго тела",
                 {"Label3", "m₂ = ", "Масса второго тела"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &MassUnits, {"г", "кг", "т"}},
                 Positive("Масса второго тела должна быть больше нуля.")},
                {{"v2", "v₂"},
                 "Скорость второго тела до встречи",
                 {"Label4", "v₂ = ",
                  "Скорость второго тела до встречи (проекция): со знаком минус, если тело "
                  "движется против оси"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox4", &SpeedUnits, {"м/с", "км/ч"}}},
                {"v",
                 "Скорость тел после встречи",
                 {"Label5", "v = ",
                  "Скорость тел, движущихся вместе после встречи (проекция): со знаком минус, "
                  "если они движутся против оси"},
                 "Edit5",
                 UnitBoxSpec{"ComboBox5", &SpeedUnits, {"м/с", "км/ч"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(40, 144)},
                {"Label5", LabelAt(40, 184)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"Edit4", {104, 144, 89, 26}, 3},
                {"Edit5", {104, 184, 89, 26}, 4},
                {"ComboBox1", {208, 24, 57, 26}, 5},
                {"ComboBox2", {208, 64, 57, 26}, 6},
                {"ComboBox3", {208, 104, 57, 26}, 7},
                {"ComboBox4", {208, 144, 57, 26}, 8},
                {"ComboBox5", {208, 184, 57, 26}, 9},
                {"Button1", {40, 232, 153, 41}, 10},
                {"Button2", {208, 232, 57, 41}, 11},
            },
        .steps =
            {
                {"v", "v = (m₁·v₁ + m₂·v₂)/(m₁ + m₂)",
                 [](Inputs &in) {
                     // Values are read in the order of the rows, so if several inputs are wrong,
                     // the uppermost is met first.
                     const double m1 = in.given("m1");
                     const double v1 = in.given("v1");
                     const double m2 = in.given("m2");
                     const double v2 = in.given("v2");
                     // Each product has its own Ext, because m2 * v2 alone would be worked out in
                     // plain double before being added. Signs matter: m₁ = 2, v₁ = 3, m₂ = 4, v₂ =
                     // −3 give (6 − 12)/6 = −1, so the pair moves against the axis.
                     return in.fromBase("v", Store((Ext(m1) * v1 + Ext(m2) * v2) / (Ext(m1) + m2)));
                 }},
                {"m1", "m₁ = m₂·(v − v₂)/(v₁ − v)",
                 [](Inputs &in) {
                     const double v1 = in.given("v1");
                     const double m2 = in.given("m2");
                     const double v2 = in.given("v2");
                     const double v = in.given("v");
                     // Both differences have the same sign when v lies strictly between v₁ and v₂,
                     // whichever is larger, so the mass is positive. m₂ = 1, v₂ = 0, v₁ = 3, v = 2
                     // give 2/1 = 2 кг. With v = 4 it would be 4/(−1) = −4, which the rule of m₁
                     // refuses.
                     return in.fromBase("m1", Store(Ext(m2) * (Ext(v) - v2) / (Ext(v1) - v)));
                 }},
                {"v1", "v₁ = ((m₁ + m₂)·v − m₂·v₂)/m₁",
                 [](Inputs &in) {
                     const double m1 = in.given("m1");
                     const double m2 = in.given("m2");
                     const double v2 = in.given("v2");
                     const double v = in.given("v");
                     // The total momentum after the meeting less the share of the second body is
                     // divided by the first mass, which its Positive rule keeps above zero. m₁ =
                     // 2, m₂ = 1, v = 2, v₂ = 0 give 6/2 = 3 м/с.
                     return in.fromBase("v1", Store(((Ext(m1) + m2) * v - Ext(m2) * v2) / m1));
                 }},
                {"m2", "m₂ = m₁·(v₁ − v)/(v − v₂)",
                 [](Inputs &in) {
                     const double m1 = in.given("m1");
                     const double v1 = in.given("v1");
                     const double v2 = in.given("v2");
                     const double v = in.given("v");
                     // This is the m₁ step with the bodies exchanged; the order within both
                     // differences is turned round together, which leaves the quotient's sign
                     // right. m₁ = 2, v₁ = 3, v = 2, v₂ = 0 give 2·1/2 = 1 кг.
                     return in.fromBase("m2", Store(Ext(m1) * (Ext(v1) - v) / (Ext(v) - v2)));
                 }},
                {"v2", "v₂ = ((m₁ + m₂)·v − m₁·v₁)/m₂",
                 [](Inputs &in) {
                     const double m1 = in.given("m1");
                     const double v1 = in.given("v1");
                     const double m2 = in.given("m2");
                     const double v = in.given("v");
                     // The masses are added, so they must share a unit first: 500 г and 1.5 кг
                     // make 2 кг. For m₁ = 2, m₂ = 1, v = 2, v₁ = 3 the result is (6 − 6)/1 = 0, a
                     // valid velocity: the second body was at rest.
                     return in.fromBase("v2", Store(((Ext(m1) + m2) * v - Ext(m1) * v1) / m2));
                 }},
            },
    };
    // Returns a reference to the one shared table, which is const, so callers cannot alter it for
    // one another.
    return table;
}

}  // namespace formulas
