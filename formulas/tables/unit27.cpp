// The law of universal gravitation: F = G·m₁·m₂/r², in Н, кг and м, with the gravitational
// constant shown in the dialog. Each value is converted right after it is parsed; the
// distance step takes the square root in working units.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the gravitation dialog and solves the law for the force, either mass or the distance.
// The gravitational constant is declared once in the table and the steps fetch it by name, so the
// number in the table is also the one used in the arithmetic. All four quantities are declared
// non-negative. The force has a fixed unit label and is returned as computed, while the masses and
// the distance go through fromBase.
const DialogTable &TForm27() {
    static const DialogTable table{
        .name = "Form27",
        .caption = "Закон всемирного тяготения",
        .menuItem = {"N91", "Unit271", "Закон всемирного тяготения"},
        .window = {660, 160, 330, 330},
        .formula = "F = G·m₁·m₂/r²",
        .quantities =
            {
                {"F",
                 "Сила тяготения",
                 {"Label1", "F = ", "Сила тяготения"},
                 "Edit1",
                 UnitLabelSpec{"Label5", "Н"},
                 NonNegative("Сила тяготения не может быть отрицательной.")},
                {{"m1", "m₁"},
                 "Масса первого тела",
                 {"Label2", "m₁ = ", "Масса первого тела"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &MassUnits, {"г", "кг", "т"}},
                 NonNegative("Масса не может быть отрицательной.")},
                {{"m2", "m₂"},
                 "Масса второго тела",
                 {"Label3", "m₂ = ", "Масса второго тела"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}},
                 NonNegative("Масса не может быть отрицательной.")},
                {"r",
                 "Расстояние между телами",
                 {"Label4", "r = ", "Расстояние между телами"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox3", &LengthUnits, {"м", "км"}},
                 NonNegative("Расстояние не может быть отрицательным.")},
            },
        .constants = {{"G", "Гравитационная постоянная", 6.67e-11, "Н*м^2/кг^2", "Label6"}},
        .layout =
            {
                {"Label1", LabelAt(48, 24)},
                {"Label2", LabelAt(48, 64)},
                {"Label3", LabelAt(48, 104)},
                {"Label4", LabelAt(48, 144)},
                {"Label5", LabelAt(192, 24)},
                {"Label6", LabelAt(48, 184)},
                {"Edit1", {96, 24, 81, 26}, 0},
                {"Edit2", {96, 64, 81, 26}, 1},
                {"Edit3", {96, 104, 81, 26}, 2},
                {"Edit4", {96, 144, 81, 26}, 3},
                {"ComboBox1", {192, 64, 57, 26}, 4},
                {"ComboBox2", {192, 104, 57, 26}, 5},
                {"ComboBox3", {192, 144, 57, 26}, 6},
                {"Button1", {48, 224, 129, 41}, 7},
                {"Button2", {192, 224, 57, 41}, 8},
            },
        .steps =
            {
                {"F", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double m1 = in.given("m1");
                     const double m2 = in.given("m2");
                     const double r = in.given("r");
                     // The squared distance is a separate bracket and needs its own Ext. Two
                     // bodies of 1000 кг at 1 м attract with 6,67e-5 Н.
                     return Store(Ext(in.constant("G")) * m1 * m2 / (Ext(r) * r));
                 }},
                {"m1", "m₁ = F·r²/(G·m₂)",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double m2 = in.given("m2");
                     const double r = in.given("r");
                     // Needs a nonzero second mass, since it stands in the denominator. F =
                     // 6,67e-5 Н, r = 1 м and m₂ = 1000 кг give back 1000 кг.
                     return in.fromBase("m1", Store(Ext(F) * r * r / (Ext(in.constant("G")) * m2)));
                 }},
                {"m2", "m₂ = F·r²/(G·m₁)",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double m1 = in.given("m1");
                     const double r = in.given("r");
                     // The mirror image of the m₁ step, as the law is symmetric in the masses; a
                     // change to one belongs in the other too.
                     return in.fromBase("m2", Store(Ext(F) * r * r / (Ext(in.constant("G")) * m1)));
                 }},
                {"r", "r = √(G·m₁·m₂/F)",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double m1 = in.given("m1");
                     const double m2 = in.given("m2");
                     // The root comes before the conversion because a length factor does not apply
                     // to a squared length. A quotient of 4e6 м² gives 2000 м, or 2 км; dividing
                     // by 1000 first would give about 63. The force must be nonzero, as no finite
                     // distance makes the attraction of two masses vanish.
                     return in.fromBase("r", Store(Sqrt(Ext(in.constant("G")) * m1 * m2 / F)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
