// The thin lens formula: 1/F = 1/d + 1/f, every distance in м. Each value is converted right
// after it is parsed. A virtual image, or a diverging lens, has its distance negative.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the thin lens dialog and solves its equation for any one of the three distances. Each
// step uses the equation rearranged into a product over a sum or difference, so a single division
// gives the answer. Signs carry the physics: F and f may be negative, while d is declared
// non-negative. The boxes are independent, so the steps rely on all inputs being in the same
// working unit before they are added or subtracted.
const DialogTable &TForm23() {
    static const DialogTable table{
        .name = "Form23",
        .caption = "Формула тонкой линзы",
        .menuItem = {"A1", "Unit231", "Формула тонкой линзы"},
        .window = {630, 100, 320, 260},
        .formula = "1/F = 1/d + 1/f",
        .quantities =
            {
                {"F",
                 "Фокусное расстояние линзы",
                 {"Label1", "F = ", "Фокусное расстояние линзы (отрицательное у рассеивающей линзы)"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "см"}}},
                {"d",
                 "Расстояние от предмета до линзы",
                 {"Label2", "d = ", "Расстояние от предмета до линзы"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"м", "см"}},
                 NonNegative("Расстояние от предмета до линзы не может быть отрицательным.")},
                {"f",
                 "Расстояние от линзы до изображения",
                 {"Label3", "f = ", "Расстояние от линзы до изображения (отрицательное у мнимого изображения)"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &LengthUnits, {"м", "см"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Edit1", {96, 24, 89, 26}, 0},
                {"Edit2", {96, 64, 89, 26}, 1},
                {"Edit3", {96, 104, 89, 26}, 2},
                {"ComboBox1", {200, 24, 57, 26}, 3},
                {"ComboBox2", {200, 64, 57, 26}, 4},
                {"ComboBox3", {200, 104, 57, 26}, 5},
                {"Button1", {56, 152, 129, 41}, 6},
                {"Button2", {200, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"F", "F = d·f/(d + f)",
                 [](Inputs &in) {
                     const double d = in.given("d");
                     const double f = in.given("f");
                     // The bracket is evaluated on its own, so it needs its own Ext; otherwise d +
                     // f would be plain double addition. d = 0,3 and f = 0,6 give 0,18/0,9 = 0,2
                     // м.
                     return in.fromBase("F", Store(Ext(d) * f / (Ext(d) + f)));
                 }},
                {"d", "d = F·f/(f − F)",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double f = in.given("f");
                     // With f equal to F the denominator is zero, as the object would be
                     // infinitely far away.
                     return in.fromBase("d", Store(Ext(F) * f / (Ext(f) - F)));
                 }},
                {"f", "f = F·d/(d − F)",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double d = in.given("d");
                     // An object inside the focal length gives a virtual image: F = 0,2 and d =
                     // 0,1 give 0,02/(−0,1) = −0,2 м. At d = F there is no finite image distance.
                     return in.fromBase("f", Store(Ext(F) * d / (Ext(d) - F)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
