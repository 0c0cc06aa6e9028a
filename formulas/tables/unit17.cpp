// Heat taken in while heating: Q = c·m·(t₂ − t₁), in Дж, Дж/(кг·°С), кг and °С. Each value is
// converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Five quantities share one law, so each step reads the other four. Heat and mass have unit boxes
// and go back through fromBase; the specific heat and both temperatures have fixed units and are
// returned directly.
const DialogTable &TForm17() {
    // The mass and the specific heat carry a NonNegative rule with its message. The heat and the
    // temperatures have none, because cooling gives a negative Q and degrees Celsius go below
    // zero.
    static const DialogTable table{
        .name = "Form17",
        .caption = "Количество теплоты при нагревании",
        .menuItem = {"A1", "Unit171", "Количество теплоты при нагревании"},
        .window = {620, 120, 360, 340},
        .formula = "Q = c·m·(t₂ − t₁)",
        .quantities =
            {
                {"Q",
                 "Количество теплоты",
                 {"Label1", "Q = ", "Количество теплоты (со знаком минус — теплота, отданная при остывании)"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"Дж", "кДж", "МДж"}}},
                {"c",
                 "Удельная теплоёмкость",
                 {"Label2", "c = ", "Удельная теплоёмкость"},
                 "Edit2",
                 UnitLabelSpec{"Label6", "Дж/(кг*°С)"},
                 NonNegative("Удельная теплоёмкость не может быть отрицательной.")},
                {"m",
                 "Масса",
                 {"Label3", "m = ", "Масса"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}},
                 NonNegative("Масса не может быть отрицательной.")},
                {{"t1", "t₁"},
                 "Начальная температура",
                 {"Label4", "t₁ = ", "Начальная температура"},
                 "Edit4",
                 UnitLabelSpec{"Label7", "°С"}},
                {{"t2", "t₂"},
                 "Конечная температура",
                 {"Label5", "t₂ = ", "Конечная температура"},
                 "Edit5",
                 UnitLabelSpec{"Label8", "°С"}},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Label4", LabelAt(56, 144)},
                {"Label5", LabelAt(56, 184)},
                {"Label6", LabelAt(200, 64)},
                {"Label7", LabelAt(200, 144)},
                {"Label8", LabelAt(200, 184)},
                {"Edit1", {104, 24, 81, 26}, 0},
                {"Edit2", {104, 64, 81, 26}, 1},
                {"Edit3", {104, 104, 81, 26}, 2},
                {"Edit4", {104, 144, 81, 26}, 3},
                {"Edit5", {104, 184, 81, 26}, 4},
                {"ComboBox1", {200, 24, 57, 26}, 5},
                {"ComboBox2", {200, 104, 57, 26}, 6},
                {"Button1", {56, 232, 129, 41}, 7},
                {"Button2", {200, 232, 57, 41}, 8},
            },
        .steps =
            {
                {"Q", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double c = in.given("c");
                     const double m = in.given("m");
                     const double t1 = in.given("t1");
                     const double t2 = in.given("t2");
                     // The difference is taken as final minus initial, which fixes the sign of the
                     // heat. With c = 4200, m = 2 and heating from 20 to 70 °С it is 4200 · 2 · 50
                     // = 420000 Дж, or 420 in кДж; cooling from 70 to 20 °С gives −420000.
                     return in.fromBase("Q", Store(Ext(c) * m * (Ext(t2) - t1)));
                 }},
                {"c", "c = Q/(m·(t₂ − t₁))",
                 [](Inputs &in) {
                     const double Q = in.given("Q");
                     const double m = in.given("m");
                     const double t1 = in.given("t1");
                     const double t2 = in.given("t2");
                     // Each Ext in the divisor has its own job: one covers the subtraction, which
                     // is evaluated inside its own parentheses, the other the product with m. Heat
                     // and temperature change need the same sign for a positive result: 420000 /
                     // (2 · 50) = 4200. Equal temperatures leave c undetermined.
                     return Store(Ext(Q) / (Ext(m) * (Ext(t2) - t1)));
                 }},
                {"m", "m = Q/(c·(t₂ − t₁))",
                 [](Inputs &in) {
                     const double Q = in.given("Q");
                     const double c = in.given("c");
                     const double t1 = in.given("t1");
                     const double t2 = in.given("t2");
                     // The quotient is in кг, although г comes first in the box: 420000 / (4200 ·
                     // 50) = 2, which fromBase turns into 2000 for г.
                     return in.fromBase("m", Store(Ext(Q) / (Ext(c) * (Ext(t2) - t1))));
                 }},
                {"t1", "t₁ = t₂ − Q/(c·m)",
                 [](Inputs &in) {
                     const double Q = in.given("Q");
                     const double c = in.given("c");
                     const double m = in.given("m");
                     const double t2 = in.given("t2");
                     // The ratio Q/(c·m) is the temperature change itself, so it is subtracted
                     // from the final temperature: 70 − 420000 / 8400 = 70 − 50 = 20 °С. A
                     // negative Q raises the answer above t₂, as fits a body that has cooled.
                     return Store(Ext(t2) - Ext(Q) / (Ext(c) * m));
                 }},
                {"t2", "t₂ = t₁ + Q/(c·m)",
                 [](Inputs &in) {
                     const double Q = in.given("Q");
                     const double c = in.given("c");
                     const double m = in.given("m");
                     const double t1 = in.given("t1");
                     // The mirror of the t1 step, with the change added to the starting
                     // temperature: 20 + 50 = 70 °С. The product c·m must not be zero in either
                     // step.
                     return Store(Ext(t1) + Ext(Q) / (Ext(c) * m));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
