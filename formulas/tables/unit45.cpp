// Efficiency of a heat engine: η = (Q₁ − Q₂)/Q₁·100 %, in %, with the heat taken from the
// heater, Q₁, and the heat given off to the cooler, Q₂, in Дж. Each value is converted right
// after it is parsed. A cooler given more than the heater gave is an efficiency below 0 %,
// refused as such.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the heat engine dialog and solves it for the efficiency or for either heat. Both heats
// are in Дж inside the steps, so their boxes may be set to different units. The efficiency is in
// percent throughout, not a fraction, which is why each step carries a factor of 100.
const DialogTable &TForm45() {
    static const DialogTable table{
        .name = "Form45",
        .caption = "КПД теплового двигателя",
        .menuItem = {"A1", "Unit451", "КПД теплового двигателя"},
        .window = {620, 200, 330, 260},
        .formula = "η = (Q₁ − Q₂)/Q₁·100 %",
        .quantities =
            {
                {"η",
                 "Коэффициент полезного действия",
                 {"Label1", "η = ", "Коэффициент полезного действия теплового двигателя"},
                 "Edit1",
                 UnitLabelSpec{"Label4", "%"},
                 Percent("КПД не может быть отрицательным.", "КПД не может быть больше 100 %.")},
                {{"Q1", "Q₁"},
                 "Количество теплоты, полученное от нагревателя",
                 {"Label2", "Q₁ = ", "Количество теплоты, полученное от нагревателя"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"Дж", "кДж", "МДж"}},
                 Positive("Количество теплоты, полученное от нагревателя, должно быть больше нуля.")},
                {{"Q2", "Q₂"},
                 "Количество теплоты, отданное холодильнику",
                 {"Label3", "Q₂ = ", "Количество теплоты, отданное холодильнику"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &EnergyUnits, {"Дж", "кДж", "МДж"}},
                 NonNegative("Количество теплоты, отданное холодильнику, не может быть отрицательным.")},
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
                {"η", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double Q1 = in.given("Q1");
                     const double Q2 = in.given("Q2");
                     // Q₁ is a divisor, and its range keeps it above zero. With Q₁ = 500 and Q₂ =
                     // 350 the result is 150 / 500 · 100 = 30. With Q₂ = 600 it is −20: the lambda
                     // returns the negative number, and the lower limit of Percent on the η row is
                     // what forbids it.
                     return Store((Ext(Q1) - Q2) / Q1 * 100.0);
                 }},
                {"Q1", "Q₁ = Q₂·100 %/(100 % − η)",
                 [](Inputs &in) {
                     const double eta = in.given("η");
                     const double Q2 = in.given("Q2");
                     // The share that goes to the cooler is 100 − η, so 350 · 100 / (100 − 30) =
                     // 500. At η = 100 the relation asks for Q₂ = 0 and no longer determines Q₁.
                     // The 100.0 is wrapped because the difference is a group of its own and would
                     // otherwise be taken in double.
                     return in.fromBase("Q1", Store(Ext(Q2) * 100.0 / (Ext(100.0) - eta)));
                 }},
                {"Q2", "Q₂ = Q₁·(100 % − η)/100 %",
                 [](Inputs &in) {
                     const double eta = in.given("η");
                     const double Q1 = in.given("Q1");
                     // Within the limits of Percent the factor 100 − η runs from 100 down to 0, so
                     // Q₂ lies between Q₁ and 0: 500 · 70 / 100 = 350. Multiplying before dividing
                     // by 100 keeps the whole chain in Ext.
                     return in.fromBase("Q2", Store(Ext(Q1) * (Ext(100.0) - eta) / 100.0));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
