// Efficiency of a heater: η = Q/(q·m)·100 %, in %, with the heat the heated body takes in, Q,
// in Дж, and the heat of combustion of the fuel per kilogram, q, in Дж/кг (as the tables of
// fuels give it, and as the heat of combustion dialog takes it) and its mass, m, in кг. Each
// value is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the heater dialog and solves it for the efficiency, the useful heat, the heat of
// combustion or the mass of fuel. The keys "Q" and "q" differ by case alone and stand for
// different rows, in different units, so the case must be kept in given(), in fromBase() and in
// the step names. The row for q has a fixed label, Дж/кг, and its step returns the number as it
// is; Q and m have boxes and go through fromBase.
const DialogTable &TForm46() {
    static const DialogTable table{
        .name = "Form46",
        .caption = "КПД нагревателя",
        .menuItem = {"A1", "Unit461", "КПД нагревателя"},
        .window = {620, 180, 320, 300},
        .formula = "η = Q/(q·m)·100 %",
        .quantities =
            {
                {"η",
                 "Коэффициент полезного действия",
                 {"Label1", "η = ", "Коэффициент полезного действия нагревателя"},
                 "Edit1",
                 UnitLabelSpec{"Label5", "%"},
                 Percent("КПД не может быть отрицательным.", "КПД не может быть больше 100 %.")},
                {"Q",
                 "Количество теплоты, полученное нагреваемым телом",
                 {"Label2", "Q = ", "Количество теплоты, полученное нагреваемым телом"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"Дж", "кДж", "МДж"}},
                 NonNegative("Количество теплоты не может быть отрицательным.")},
                {"q",
                 "Удельная теплота сгорания топлива",
                 {"Label3", "q = ", "Удельная теплота сгорания топлива"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "Дж/кг"},
                 Positive("Удельная теплота сгорания должна быть больше нуля.")},
                {"m",
                 "Масса топлива",
                 {"Label4", "m = ", "Масса сгоревшего топлива"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}},
                 Positive("Масса топлива должна быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Label4", LabelAt(56, 144)},
                {"Label5", LabelAt(200, 24)},
                {"Label6", LabelAt(200, 104)},
                {"Edit1", {104, 24, 81, 26}, 0},
                {"Edit2", {104, 64, 81, 26}, 1},
                {"Edit3", {104, 104, 81, 26}, 2},
                {"Edit4", {104, 144, 81, 26}, 3},
                {"ComboBox1", {200, 64, 57, 26}, 4},
                {"ComboBox2", {200, 144, 57, 26}, 5},
                {"Button1", {56, 192, 129, 41}, 6},
                {"Button2", {200, 192, 57, 41}, 7},
            },
        .steps =
            {
                {"η", kTheDialogsFormula,
                 [](Inputs &in) {
                     // The local names follow the keys, case included, so Q and q here are the
                     // heat taken in and the heat per kilogram.
                     const double Q = in.given("Q");
                     const double q = in.given("q");
                     const double m = in.given("m");
                     // The brackets matter: the heat released by the fuel, q·m, has to be formed
                     // as one divisor, or the mass would multiply the result. With Q = 1.2 МДж, q
                     // = 30000000 and m = 100 г it is 1200000 / (30000000 · 0.1) · 100 = 40. Both
                     // factors of the divisor are above zero by their ranges.
                     return Store(Ext(Q) / (Ext(q) * m) * 100.0);
                 }},
                {"Q", "Q = η·q·m/100 %",
                 [](Inputs &in) {
                     const double eta = in.given("η");
                     const double q = in.given("q");
                     const double m = in.given("m");
                     // The division by 100 turns percent into a share: 40 · 30000000 · 0.1 / 100 =
                     // 1200000 Дж. An efficiency of 0 gives 0, which the range of Q allows.
                     return in.fromBase("Q", Store(Ext(eta) * q * m / 100.0));
                 }},
                {"q", "q = Q·100 %/(η·m)",
                 [](Inputs &in) {
                     const double eta = in.given("η");
                     const double Q = in.given("Q");
                     const double m = in.given("m");
                     // Both factors of the divisor are bracketed, with an Ext of their own:
                     // 120000000 / (40 · 0.1) = 30000000. An efficiency of 0 goes with Q = 0 for
                     // fuel of whatever kind, so it does not determine q.
                     return Store(Ext(Q) * 100.0 / (Ext(eta) * m));
                 }},
                {"m", "m = Q·100 %/(η·q)",
                 [](Inputs &in) {
                     const double eta = in.given("η");
                     const double Q = in.given("Q");
                     const double q = in.given("q");
                     // The same shape as the step for q with the mass as the unknown: 120000000 /
                     // (40 · 30000000) = 0.1 кг, shown as 100 in a box set to г. Here too, η = 0
                     // does not determine the answer.
                     return in.fromBase("m", Store(Ext(Q) * 100.0 / (Ext(eta) * q)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
