// Acceleration in straight-line motion: a = (V − V0) ÷ t, in м/с², м/с and с. Each value is
// converted right after it is parsed, each speed with its own row's box.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Two rows here hold speeds, and they are told apart by the keys V and V0; the second string of
// such a pair is the sign used in the written formulas. The steps look values up by the first
// string, so changing a key means changing the matching given and fromBase calls too.
const DialogTable &TForm13() {
    // The time row differs from the two speed rows: its box is marked FixedList and takes its
    // units from ShortTimeUnits, with the caption с.
    static const DialogTable table{
        .name = "Form13",
        .caption = "Ускорение",
        .menuItem = {"N91", "N2", "Прямолинейное ускорение"},
        .window = {910, 259, 335, 281},
        .formula = "a = (v − v₀)/t",
        .quantities =
            {
                {"a", "Ускорение", {"Label1", "a = "}, "Edit1", UnitLabelSpec{"Label5", "м/с^2"}},
                {{"V", "v"},
                 "Конечная скорость",
                 {"Label2", "V = "},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}}},
                {{"V0", "v₀"},
                 "Начальная скорость",
                 {"Label3", "Vo = "},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &SpeedUnits, {"м/с", "км/ч"}}},
                {"t",
                 "Время",
                 {"Label4", "t = "},
                 "Edit4",
                 UnitBoxSpec{"ComboBox3", &ShortTimeUnits, {"с", "мин", "ч"}, BoxStyle::FixedList}},
            },
        .layout =
            {
                {"Label1", LabelAt(48, 32)},
                {"Label2", LabelAt(48, 64)},
                {"Label3", LabelAt(48, 96)},
                {"Label4", LabelAt(48, 128)},
                {"Label5", LabelAt(216, 32)},
                {"Button1", {48, 168, 153, 33}, 0},
                {"Button2", {232, 168, 41, 33}, 1},
                {"Edit1", {88, 32, 105, 26}, 2},
                {"Edit2", {88, 64, 105, 26}, 3},
                {"Edit3", {88, 96, 105, 26}, 4},
                {"Edit4", {88, 128, 105, 26}, 5},
                {"ComboBox1", {216, 64, 57, 26}, 6},
                {"ComboBox2", {216, 96, 57, 26}, 7},
                {"ComboBox3", {216, 128, 57, 26}, 8},
            },
        .steps =
            {
                {"a", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double V = in.given("V");
                     const double V0 = in.given("V0");
                     const double t = in.given("t");
                     // The parentheses make the subtraction come first. The sign is kept, so
                     // braking gives a negative acceleration: from 20 м/с to 10 м/с in 5 с is (10
                     // − 20) / 5 = −2.
                     return Store((Ext(V) - V0) / t);
                 }},
                {"V", "v = a·t + v₀",
                 [](Inputs &in) {
                     const double a = in.given("a");
                     const double V0 = in.given("V0");
                     const double t = in.given("t");
                     // One Ext is enough, as the product is formed first and V0 is then added to
                     // it. With a = 2, t = 5 and V0 = 10 the sum is 20 м/с, or 72 in км/ч.
                     return in.fromBase("V", Store(Ext(a) * t + V0));
                 }},
                {"V0", "v₀ = v − a·t",
                 [](Inputs &in) {
                     const double a = in.given("a");
                     const double V = in.given("V");
                     const double t = in.given("t");
                     // The second Ext is needed because a * t is worked out before the subtraction
                     // and would otherwise be a double product. The key V0 picks the box of the
                     // initial speed; V would scale the answer by the other row's unit.
                     return in.fromBase("V0", Store(Ext(V) - Ext(a) * t));
                 }},
                {"t", "t = (v − v₀)/a",
                 [](Inputs &in) {
                     const double a = in.given("a");
                     const double V = in.given("V");
                     const double V0 = in.given("V0");
                     // While braking, both the difference and a are negative, so the time comes
                     // out positive: (10 − 20) / −2 = 5 с. The acceleration must not be zero,
                     // since a constant speed does not determine the time.
                     return in.fromBase("t", Store((Ext(V) - V0) / a));
                 }},
            },
        .clearCaption = kCyrillicEs,
    };
    return table;
}

}  // namespace formulas
