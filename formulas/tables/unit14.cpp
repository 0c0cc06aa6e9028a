// Newton's second law: a = F ÷ m, in м/с², Н and кг. Each value is converted right after
// it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Each of the three steps solves the law for one quantity from the other two. The force and the
// mass go back through their unit boxes, while the acceleration has one fixed unit and is returned
// as computed.
const DialogTable &TForm14() {
    // The steps work in кг, though г is the first caption in the mass box, so the first entry of a
    // box must not be taken for the working unit.
    static const DialogTable table{
        .name = "Form14",
        .caption = "Второй закон Ньютона",
        .menuItem = {"N91", "N3", "Второй закон Ньютона"},
        .window = {1236, 157, 302, 258},
        .formula = "a = F/m",
        .quantities =
            {
                {"a", "Ускорение", {"Label1", "a = "}, "Edit1", UnitLabelSpec{"Label4", "м/с^2"}},
                // The kilonewton is "КН", with a capital К.
                {"F",
                 "Сила",
                 {"Label2", "F = "},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &ForceUnits, {"Н", "КН", "МН"}}},
                {"m",
                 "Масса",
                 {"Label3", "m = "},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(24, 32)},
                {"Label2", LabelAt(24, 72)},
                {"Label3", LabelAt(24, 112)},
                {"Label4", LabelAt(208, 32)},
                {"Edit1", {72, 32, 113, 26}, 0},
                {"Edit2", {72, 72, 113, 26}, 1},
                {"Edit3", {72, 112, 113, 26}, 2},
                {"ComboBox1", {208, 72, 49, 26}, 3},
                {"ComboBox2", {208, 112, 49, 26}, 4},
                {"Button1", {65, 152, 113, 33}, 5},
                {"Button2", {193, 152, 41, 33}, 6},
            },
        .steps =
            {
                {"a", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double m = in.given("m");
                     // Inputs in larger units are already scaled here: 10 КН and 2 т arrive as
                     // 10000 and 2000, giving 5 м/с².
                     return Store(Ext(F) / m);
                 }},
                {"F", "F = m·a",
                 [](Inputs &in) {
                     const double a = in.given("a");
                     const double m = in.given("m");
                     // The product is in Н, and fromBase turns it into the unit chosen in the
                     // force row: 5 · 2000 = 10000 Н, or 10 with КН chosen.
                     return in.fromBase("F", Store(Ext(a) * m));
                 }},
                {"m", "m = F/a",
                 [](Inputs &in) {
                     const double a = in.given("a");
                     const double F = in.given("F");
                     // A mass needs F and a of the same sign to come out positive, and a other
                     // than zero. For 10000 Н and 5 м/с² the quotient is 2000 кг, which is 2 in т.
                     return in.fromBase("m", Store(Ext(F) / a));
                 }},
            },
        .clearCaption = kCyrillicEs,
    };
    return table;
}

}  // namespace formulas
