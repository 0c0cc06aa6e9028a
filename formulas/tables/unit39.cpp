// Sliding friction: Fтр = μ·N, in Н, with the coefficient of friction μ a number without a
// unit. Each value is converted right after it is parsed. μ = 0 (no friction) is allowed;
// its unit label is a blank, which screen readers call "безразмерная величина".
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

// Describes the sliding friction dialog and solves it for the friction force, the coefficient or
// the normal force. Both forces are measured in newtons but have separate unit boxes, ComboBox1
// and ComboBox2, so one may be in Н while the other is in кН. Bringing both to Н first is what
// makes their ratio a pure number. The coefficient has a label in place of a box and is never
// converted. The friction force is keyed "Ftr" and displayed as "Fтр", and the steps use the key.
const DialogTable &TForm39() {
    static const DialogTable table{
        .name = "Form39",
        .caption = "Сила трения",
        .menuItem = {"N71", "Unit391", "Сила трения"},
        .window = {620, 200, 340, 260},
        .formula = "Fтр = μ·N",
        .quantities =
            {
                {{"Ftr", "Fтр"},
                 "Сила трения",
                 {"Label1", "Fтр = ", "Сила трения скольжения"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &NewtonUnits, {"Н", "кН"}},
                 NonNegative("Сила трения не может быть отрицательной.")},
                {"μ",
                 "Коэффициент трения",
                 {"Label2", "μ = ", "Коэффициент трения: число без единицы измерения"},
                 "Edit2",
                 UnitLabelSpec{"Label4", kNoUnit},
                 NonNegative("Коэффициент трения не может быть отрицательным.")},
                {"N",
                 "Сила нормального давления",
                 {"Label3", "N = ", "Сила нормального давления (сила, прижимающая тело к опоре)"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &NewtonUnits, {"Н", "кН"}},
                 NonNegative("Сила нормального давления не может быть отрицательной.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(208, 64)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 65, 26}, 3},
                {"ComboBox2", {208, 104, 65, 26}, 4},
                {"Button1", {40, 152, 153, 41}, 5},
                {"Button2", {208, 152, 65, 41}, 6},
            },
        .steps =
            {
                {"Ftr", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double mu = in.given("μ");
                     const double N = in.given("N");
                     // The result takes the unit of its own box, not that of N: μ = 0.2 and N =
                     // 0.5 кН give 0.2 · 500 = 100 Н, or 0.1 кН. With μ = 0 the force is zero.
                     return in.fromBase("Ftr", Store(Ext(mu) * N));
                 }},
                {"μ", "μ = Fтр/N",
                 [](Inputs &in) {
                     const double F = in.given("Ftr");
                     const double N = in.given("N");
                     // The units cancel here, so there is no fromBase: 0.1 кН against 500 Н is 100
                     // / 500 = 0.2, where the numbers as typed would give 0.0002.
                     return Store(Ext(F) / N);
                 }},
                {"N", "N = Fтр/μ",
                 [](Inputs &in) {
                     const double F = in.given("Ftr");
                     const double mu = in.given("μ");
                     // Dividing by a pure number leaves the result in Н: 100 / 0.2 = 500, which
                     // becomes 0.5 when ComboBox2 is set to кН.
                     return in.fromBase("N", Store(Ext(F) / mu));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
