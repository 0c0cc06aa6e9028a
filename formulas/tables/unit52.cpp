// Magnification of a lens: Γ = f/d, with both distances in м, the magnification a number
// without a unit. Each value is converted right
// after it is parsed. As in the thin lens formula, a virtual image has its distance negative,
// and so its magnification; the object's distance is positive.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes one dialog that relates the magnification of a lens to two distances, with a step for
// solving each from the other two. The distances have unit boxes, so their steps return through
// in.fromBase, while the magnification has no unit and is returned as computed. The magnification
// and the image distance carry no range, because a negative value is meaningful for both. The
// object distance must be positive, and so the other two have to agree in sign.
const DialogTable &TForm52() {
    // Created on the first call and never rebuilt, so each caller sees the same table.
    static const DialogTable table{
        .name = "Form52",
        .caption = "Увеличение линзы",
        .menuItem = {"A1", "Unit521", "Увеличение линзы"},
        .window = {660, 160, 320, 260},
        .formula = "Γ = f/d",
        .quantities =
            {
                {"Γ",
                 "Увеличение линзы",
                 {"Label1", "Γ = ", "Увеличение линзы (отрицательное у мнимого изображения)"},
                 "Edit1",
                 UnitLabelSpec{"Label4", kNoUnit}},
                {"f",
                 "Расстояние от линзы до изображения",
                 {"Label2", "f = ",
                  "Расстояние от линзы до изображения (отрицательное у мнимого изображения)"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "см"}}},
                {"d",
                 "Расстояние от предмета до линзы",
                 {"Label3", "d = ", "Расстояние от предмета до линзы"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"м", "см"}},
                 Positive("Расстояние от предмета до линзы должно быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Label4", LabelAt(200, 24)},
                {"Edit1", {104, 24, 81, 26}, 0},
                {"Edit2", {104, 64, 81, 26}, 1},
                {"Edit3", {104, 104, 81, 26}, 2},
                {"ComboBox1", {200, 64, 57, 26}, 3},
                {"ComboBox2", {200, 104, 57, 26}, 4},
                {"Button1", {56, 152, 129, 41}, 5},
                {"Button2", {200, 152, 57, 41}, 6},
            },
        .steps =
            {
                {"Γ", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double f = in.given("f");
                     const double d = in.given("d");
                     // The range of d rules out a zero divisor, and the sign of f passes to the
                     // result: f = −0.3 and d = 0.1 give −3, a virtual image.
                     return Store(Ext(f) / d);
                 }},
                {"f", "f = Γ·d",
                 [](Inputs &in) {
                     const double G = in.given("Γ");
                     const double d = in.given("d");
                     // With d positive, f takes the sign of Γ: Γ = −3 and d = 0.1 give −0.3 м, a
                     // valid distance here.
                     return in.fromBase("f", Store(Ext(G) * d));
                 }},
                {"d", "d = f/Γ",
                 [](Inputs &in) {
                     const double G = in.given("Γ");
                     const double f = in.given("f");
                     // Opposite signs would make d negative: f = 0.3 and Γ = −3 come to −0.1.
                     // Testing them first lets the message name the two values that disagree
                     // instead of a distance nobody typed. A zero in either one does not count as
                     // a disagreement.
                     if ((f < 0 && G > 0) || (f > 0 && G < 0))
                         throw ENotPhysical("Увеличение и расстояние до изображения должны быть "
                                            "одного знака: у мнимого изображения оба отрицательны.");
                     // Two negative values give a positive distance: −0.3/−3 = 0.1 м. With f = 0
                     // and Γ = 2 the result is 0, which the range of d leaves out.
                     return in.fromBase("d", Store(Ext(f) / G));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
