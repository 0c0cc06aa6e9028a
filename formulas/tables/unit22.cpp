// Optical power of a lens: D = 1/F, in дптр and м. Each value is converted right after it is
// parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the two-quantity lens dialog, in which either value is the reciprocal of the other.
// Both steps read one input by name and divide one by it, so the sign passes through unchanged and
// a diverging lens needs no special case. They differ only in how they return: D has a fixed unit
// label and F has a unit box.
const DialogTable &TForm22() {
    static const DialogTable table{
        .name = "Form22",
        .caption = "Оптическая сила линзы",
        .menuItem = {"A1", "Unit221", "Оптическая сила линзы"},
        .window = {700, 250, 300, 220},
        .formula = "D = 1/F",
        .quantities =
            {
                {"D",
                 "Оптическая сила линзы",
                 {"Label1", "D = ", "Оптическая сила линзы (отрицательная у рассеивающей линзы)"},
                 "Edit1",
                 UnitLabelSpec{"Label3", "дптр"}},
                {"F",
                 "Фокусное расстояние линзы",
                 {"Label2", "F = ", "Фокусное расстояние линзы (отрицательное у рассеивающей линзы)"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "см"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(200, 24)},
                {"Edit1", {96, 24, 89, 26}, 0},
                {"Edit2", {96, 64, 89, 26}, 1},
                {"ComboBox1", {200, 64, 57, 26}, 2},
                {"Button1", {56, 112, 129, 41}, 3},
                {"Button2", {200, 112, 57, 41}, 4},
            },
        .steps =
            {
                {"D", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double F = in.given("F");
                     // Returned without fromBase, because the D row offers no choice of unit. F =
                     // 0,25 м gives 4 дптр, and F = −0,5 м gives −2 дптр.
                     return Store(Ext(1.0) / F);
                 }},
                {"F", "F = 1/D",
                 [](Inputs &in) {
                     const double D = in.given("D");
                     // D = 0 has no reciprocal, so a focal length exists only for a nonzero D.
                     return in.fromBase("F", Store(Ext(1.0) / D));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
