// Gravity: F = m·g, in Н, кг and Н/кг, with g typed as the pupil's book gives it (9,8 or 10).
// Each value is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the gravity dialog and solves F = m·g for any of its three quantities. Here g is an
// ordinary input with its own row, not a table constant, so it can also be the unknown. Only the
// mass has a unit box; the force and g have fixed labels, so just the mass step converts its
// result. A unit box added to another row would need fromBase in that row's step as well.
const DialogTable &TForm28() {
    static const DialogTable table{
        .name = "Form28",
        .caption = "Сила тяжести",
        .menuItem = {"N91", "Unit281", "Сила тяжести"},
        .window = {680, 150, 300, 260},
        .formula = "F = m·g",
        .quantities =
            {
                {"F",
                 "Сила тяжести",
                 {"Label1", "F = ", "Сила тяжести"},
                 "Edit1",
                 UnitLabelSpec{"Label4", "Н"}},
                {"m",
                 "Масса",
                 {"Label2", "m = ", "Масса"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &MassUnits, {"г", "кг", "т"}},
                 NonNegative("Масса не может быть отрицательной.")},
                {"g",
                 "Ускорение свободного падения",
                 {"Label3", "g = ", "Ускорение свободного падения"},
                 "Edit3",
                 UnitLabelSpec{"Label5", "Н/кг"},
                 NonNegative("Ускорение свободного падения не может быть отрицательным.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(184, 24)},
                {"Label5", LabelAt(184, 104)},
                {"Edit1", {88, 24, 81, 26}, 0},
                {"Edit2", {88, 64, 81, 26}, 1},
                {"Edit3", {88, 104, 81, 26}, 2},
                {"ComboBox1", {184, 64, 57, 26}, 3},
                {"Button1", {40, 152, 129, 41}, 4},
                {"Button2", {184, 152, 57, 41}, 5},
            },
        .steps =
            {
                {"F", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double m = in.given("m");
                     const double g = in.given("g");
                     // With g = 9,8 a mass of 2 кг gives 19,6 Н, and with g = 10 it gives 20 Н.
                     return Store(Ext(m) * g);
                 }},
                {"m", "m = F/g",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double g = in.given("g");
                     // The quotient is in кг, so a row showing г needs the conversion: 19,6 Н at
                     // 9,8 Н/кг is 2 кг, or 2000 г. g must be nonzero.
                     return in.fromBase("m", Store(Ext(F) / g));
                 }},
                {"g", "g = F/m",
                 [](Inputs &in) {
                     const double F = in.given("F");
                     const double m = in.given("m");
                     // Needs a nonzero mass; 19,6 Н on 2 кг gives 9,8 Н/кг.
                     return Store(Ext(F) / m);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
