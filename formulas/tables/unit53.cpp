// Coulomb's law: F = k·q₁·q₂/r², in Н, Кл and м, with the coefficient k shown in the dialog.
// Each value is converted right after it is parsed. The charges keep their signs, and so the
// force: positive where like charges repel, negative where unlike ones attract. The distance
// step takes the square root in working units.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes one dialog that relates a force, two signed charges and their distance, with a step
// for solving each from the other three. The steps take the known values by key and the
// coefficient through in.constant, so the number used in the arithmetic is the one declared in the
// table next to its label. They compute in Н, Кл and м and return through in.fromBase. The force
// and the charges have no range, since both signs mean something, while the distance must be above
// zero. Only the step for the distance has to check that the signs agree, because it takes a root.
const DialogTable &TForm53() {
    // Built on the first call, together with its constant, and kept for the rest of the run.
    static const DialogTable table{
        .name = "Form53",
        .caption = "Закон Кулона",
        .menuItem = {"A1", "Unit531", "Закон Кулона"},
        .window = {660, 140, 340, 330},
        .formula = "F = k·q₁·q₂/r²",
        .quantities =
            {
                {"F",
                 "Сила взаимодействия зарядов",
                 {"Label1", "F = ",
                  "Сила взаимодействия зарядов (положительная — отталкивание, отрицательная — "
                  "притяжение)"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &NewtonUnits, {"мН", "Н", "кН"}}},
                {{"q1", "q₁"},
                 "Первый заряд",
                 {"Label2", "q₁ = ", "Первый заряд, со своим знаком"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &ChargeUnits, {"Кл", "мкКл", "нКл"}}},
                {{"q2", "q₂"},
                 "Второй заряд",
                 {"Label3", "q₂ = ", "Второй заряд, со своим знаком"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ChargeUnits, {"Кл", "мкКл", "нКл"}}},
                {"r",
                 "Расстояние между зарядами",
                 {"Label4", "r = ", "Расстояние между зарядами"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox4", &LengthUnits, {"м", "см"}},
                 Positive("Расстояние между зарядами должно быть больше нуля.")},
            },
        .constants = {{"k", "Коэффициент пропорциональности в законе Кулона", 9e9, "Н*м^2/Кл^2",
                       "Label5"}},
        .layout =
            {
                {"Label1", LabelAt(48, 24)},
                {"Label2", LabelAt(48, 64)},
                {"Label3", LabelAt(48, 104)},
                {"Label4", LabelAt(48, 144)},
                {"Label5", LabelAt(48, 184)},
                {"Edit1", {96, 24, 89, 26}, 0},
                {"Edit2", {96, 64, 89, 26}, 1},
                {"Edit3", {96, 104, 89, 26}, 2},
                {"Edit4", {96, 144, 89, 26}, 3},
                {"ComboBox1", {200, 24, 73, 26}, 4},
                {"ComboBox2", {200, 64, 73, 26}, 5},
                {"ComboBox3", {200, 104, 73, 26}, 6},
                {"ComboBox4", {200, 144, 73, 26}, 7},
                {"Button1", {48, 224, 137, 41}, 8},
                {"Button2", {200, 224, 73, 41}, 9},
            },
        .steps =
            {
                {"F", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double q1 = in.given("q1");
                     const double q2 = in.given("q2");
                     const double r = in.given("r");
                     // Charges of 1 and 2 мкКл at 0.1 м give 9e9·1e−6·2e−6 = 0.018, divided by
                     // 0.01, so 1.8 Н. Both the product and r² are formed in Ext, and the
                     // parentheses keep r² whole as the divisor.
                     return in.fromBase("F", Store(Ext(in.constant("k")) * q1 * q2 / (Ext(r) * r)));
                 }},
                {"q1", "q₁ = F·r²/(k·q₂)",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double q2 = in.given("q2");
                     const double r = in.given("r");
                     // F = 1.8, q₂ = 2e−6 and r = 0.1 give 0.018/18000 = 1e−6 Кл. The sign needs
                     // no special case: a negative force with a positive q₂ makes q₁ negative.
                     return in.fromBase("q1", Store(Ext(F) * r * r / (Ext(in.constant("k")) * q2)));
                 }},
                {"q2", "q₂ = F·r²/(k·q₁)",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double q1 = in.given("q1");
                     const double r = in.given("r");
                     // The same division with the other charge: F = −1.8, q₁ = 1e−6 and r = 0.1
                     // give −0.018/9000 = −2e−6 Кл, an unlike charge for an attracting force.
                     return in.fromBase("q2", Store(Ext(F) * r * r / (Ext(in.constant("k")) * q1)));
                 }},
                {"r", "r = √(k·q₁·q₂/F)",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double q1 = in.given("q1");
                     const double q2 = in.given("q2");
                     // This is r², kept in Ext so that its sign can be tested before the root is
                     // taken. Charges of 1e−6 and 2e−6 with F = 1.8 give 0.018/1.8 = 0.01 м².
                     const Ext square = Ext(in.constant("k")) * q1 * q2 / F;
                     // The square is negative when the sign of F contradicts that of q₁·q₂: F =
                     // −1.8 with two positive charges gives −0.01, which has no real root. A
                     // charge of 0 with a force other than 0 gives 0 and passes this test, but the
                     // distance of 0 that follows is outside the Positive range.
                     if (square.value() < 0)
                         throw ENotPhysical("Знак силы не согласуется со знаками зарядов: одноимённые "
                                            "заряды отталкиваются (F > 0), разноимённые притягиваются "
                                            "(F < 0).");
                     // The root comes before the conversion because a unit factor applies to a
                     // length, not to its square: 0.01 м² gives 0.1 м, which is 10 см, while
                     // multiplying the square by 100 first would give a root of 1.
                     return in.fromBase("r", Store(Sqrt(square)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
