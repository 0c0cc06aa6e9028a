// Displacement in uniformly accelerated motion: s = v₀·t + a·t²/2, in м, м/с, м/с² and с.
// Each value is converted right after it is parsed. The time is the smallest t ≥ 0 that
// the equation gives, except that a body back at its start (s = 0) is answered the time of
// its return; with no acceleration the motion is uniform and t = s/v₀.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the displacement dialog for constant acceleration and solves its equation for any of
// the four quantities. Three steps are direct rearrangements, but time appears squared, so its
// step chooses between a linear case, a return to the start and a general quadratic. The order of
// those tests matters, because the later ones divide by the acceleration. Whenever the formula
// used differs from the one the step declares, the step reports the one it used through solvedBy.
const DialogTable &TForm26() {
    static const DialogTable table{
        .name = "Form26",
        .caption = "Перемещение при равноускоренном движении",
        .menuItem = {"N91", "Unit261", "Перемещение при равноускоренном движении"},
        .window = {560, 230, 440, 300},
        .formula = "s = v₀·t + a·t²/2",
        .quantities =
            {
                {"s",
                 "Перемещение",
                 {"Label1", "s = ", "Перемещение (проекция на ось: отрицательное, если направлено против оси)"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "км"}}},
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
                {"Label1", LabelAt(100, 24)},
                {"Label2", LabelAt(100, 64)},
                {"Label3", LabelAt(100, 104)},
                {"Label4", LabelAt(100, 144)},
                {"Label5", LabelAt(256, 104)},
                {"Edit1", {148, 24, 89, 26}, 0},
                {"Edit2", {148, 64, 89, 26}, 1},
                {"Edit3", {148, 104, 89, 26}, 2},
                {"Edit4", {148, 144, 89, 26}, 3},
                {"ComboBox1", {256, 24, 57, 26}, 4},
                {"ComboBox2", {256, 64, 57, 26}, 5},
                {"ComboBox3", {256, 144, 57, 26}, 6},
                {"Button1", {100, 192, 137, 41}, 7},
                {"Button2", {256, 192, 57, 41}, 8},
            },
        .steps =
            {
                {"s", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double v0 = in.given("v0");
                     const double a = in.given("a");
                     const double t = in.given("t");
                     // Evaluated left to right, so the Ext at the head of each term covers the
                     // whole term. v₀ = 2, a = 3 and t = 4 give 8 + 24 = 32 м.
                     return in.fromBase("s", Store(Ext(v0) * t + Ext(a) * t * t / 2.0));
                 }},
                {"v0", "v₀ = (s − a·t²/2)/t",
                 [](Inputs &in) {
                     const double s = in.given("s");
                     const double a = in.given("a");
                     const double t = in.given("t");
                     return in.fromBase("v0", Store((Ext(s) - Ext(a) * t * t / 2.0) / t));
                 }},
                {"a", "a = 2·(s − v₀·t)/t²",
                 [](Inputs &in) {
                     const double s = in.given("s");
                     const double v0 = in.given("v0");
                     const double t = in.given("t");
                     // No fromBase, as the acceleration has a fixed unit label. With s = 32, v₀ =
                     // 2 and t = 4 this is 2·24/16 = 3 м/с²; t must be nonzero.
                     return Store(Ext(2.0) * (Ext(s) - Ext(v0) * t) / (Ext(t) * t));
                 }},
                {"t", "t = (√(v₀² + 2·a·s) − v₀)/a",
                 [](Inputs &in) {
                     const double s = in.given("s");
                     const double v0 = in.given("v0");
                     const double a = in.given("a");
                     // Has to come first: with a = 0 the equation is no longer quadratic, and the
                     // formulas below divide by a.
                     if (a == 0) {
                         in.solvedBy("t = s/v₀");
                         // Stored before the sign test, so the value tested is the value returned.
                         // s = 10 and v₀ = 5 give 2 с, while v₀ = −5 gives −2 and is rejected.
                         const double t = Store(Ext(s) / v0);
                         // Uniform motion away from s never reaches it.
                         if (t < 0) throw EInvalidOp();
                         return in.fromBase("t", t);
                     }
                     // A body back where it started: not the start, t = 0, but its return.
                     if (s == 0 && Store(Ext(-2.0) * v0 / a) > 0) {
                         // v₀ = 10 and a = −2 give a return after 10 с. If v₀ is zero or has the
                         // same sign as a, there is no later return, and the quadratic below
                         // answers t = 0.
                         in.solvedBy("t = −2·v₀/a");
                         return in.fromBase("t", Store(Ext(-2.0) * v0 / a));
                     }
                     // The coefficients are those of a·t²/2 + v₀·t − s = 0, which is why s goes in
                     // negated.
                     const QuadraticRoot t = SmallestNonNegativeRoot(Ext(a) / 2.0, v0, -s);
                     // The step's declared formula is the plus root. The minus root is chosen, for
                     // example, for v₀ = 10, a = −10, s = −15: the plus root is −1 and the minus
                     // root is 3 с.
                     if (t.sign == RootSign::Minus) in.solvedBy("t = −(v₀ + √(v₀² + 2·a·s))/a");
                     return in.fromBase("t", Store(t.value));
                 },
                 {"a·t²/2 + v₀·t − s = 0"}},
            },
    };
    return table;
}

}  // namespace formulas
