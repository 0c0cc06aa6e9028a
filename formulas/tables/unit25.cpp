// Speed in uniformly accelerated motion: v = v₀ + a·t, in м/с, м/с² and с. Each value is
// converted right after it is parsed, each speed with its own row's box.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the dialog for velocity under constant acceleration, with four quantities and a step
// to solve for each of them from the other three. The velocities and the acceleration are signed
// projections, so braking needs no separate formula. The initial velocity has a two-part name: the
// steps look it up as v0, while the formula texts show v₀. The acceleration row has a fixed unit
// label, so its step is the one that returns without fromBase.
const DialogTable &TForm25() {
    static const DialogTable table{
        .name = "Form25",
        .caption = "Скорость при равноускоренном движении",
        .menuItem = {"N91", "Unit251", "Скорость при равноускоренном движении"},
        .window = {580, 200, 410, 300},
        .formula = "v = v₀ + a·t",
        .quantities =
            {
                {"v",
                 "Конечная скорость",
                 {"Label1", "v = ", "Конечная скорость (проекция на ось: отрицательная, если направлена против оси)"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}}},
                {{"v0", "v₀"},
                 "Начальная скорость",
                 {"Label2", "v₀ = ", "Начальная скорость (проекция на ось: отрицательная, если направлена против оси)"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &SpeedUnits, {"м/с", "км/ч"}}},
                {"a",
                 "Ускорение",
                 {"Label3", "a = ", "Ускорение (проекция на ось: отрицательное, если направлено против оси)"},
                 "Edit3",
                 UnitLabelSpec{"Label5", "м/с^2"}},
                {"t",
                 "Время",
                 {"Label4", "t = ", "Время"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox3", &ShortTimeUnits, {"с", "мин", "ч"}},
                 NonNegative("Время не может быть отрицательным.")},
            },
        .layout =
            {
                {"Label1", LabelAt(96, 24)},
                {"Label2", LabelAt(96, 64)},
                {"Label3", LabelAt(96, 104)},
                {"Label4", LabelAt(96, 144)},
                {"Label5", LabelAt(240, 104)},
                {"Edit1", {144, 24, 81, 26}, 0},
                {"Edit2", {144, 64, 81, 26}, 1},
                {"Edit3", {144, 104, 81, 26}, 2},
                {"Edit4", {144, 144, 81, 26}, 3},
                {"ComboBox1", {240, 24, 57, 26}, 4},
                {"ComboBox2", {240, 64, 57, 26}, 5},
                {"ComboBox3", {240, 144, 57, 26}, 6},
                {"Button1", {96, 192, 129, 41}, 7},
                {"Button2", {240, 192, 57, 41}, 8},
            },
        .steps =
            {
                {"v", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double v0 = in.given("v0");
                     const double a = in.given("a");
                     const double t = in.given("t");
                     // Both terms start with Ext because a·t is evaluated before the addition; a
                     // single Ext on v0 would leave that product in plain double. 5 м/с with 2
                     // м/с² for 3 с gives 11 м/с.
                     return in.fromBase("v", Store(Ext(v0) + Ext(a) * t));
                 }},
                {"v0", "v₀ = v − a·t",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double a = in.given("a");
                     const double t = in.given("t");
                     // The result may be negative, which means the body started out against the
                     // axis.
                     return in.fromBase("v0", Store(Ext(v) - Ext(a) * t));
                 }},
                {"a", "a = (v − v₀)/t",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double v0 = in.given("v0");
                     const double t = in.given("t");
                     // One Ext is enough here, since the division takes the Ext difference as its
                     // left operand. From 5 to 11 м/с in 3 с gives 2 м/с²; t must be nonzero.
                     return Store((Ext(v) - v0) / t);
                 }},
                {"t", "t = (v − v₀)/a",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double v0 = in.given("v0");
                     const double a = in.given("a");
                     // Braking works through the signs: from 10 м/с to 0 at −2 м/с² gives −10/−2 =
                     // 5 с. With a = 0 the velocity never changes, so no quotient defines the
                     // time.
                     return in.fromBase("t", Store((Ext(v) - v0) / a));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
