// Mechanical power: N = A/t, in Вт, Дж and с. Each value is converted right after it is
// parsed. The work takes a time above zero.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

// Describes the power dialog and solves N = A/t for whichever of the three is unknown. The lambdas
// capture nothing: what they know of the dialog comes through Inputs, so the one shared table
// holds no state of a calculation. The ranges stand with the quantities, not in the steps, which
// is why the steps hold bare arithmetic.
const DialogTable &TForm41() {
    static const DialogTable table{
        .name = "Form41",
        .caption = "Механическая мощность",
        .menuItem = {"N71", "Unit411", "Механическая мощность"},
        .window = {620, 220, 340, 260},
        .formula = "N = A/t",
        .quantities =
            {
                {"N",
                 "Мощность",
                 {"Label1", "N = ", "Механическая мощность"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &PowerUnits, {"Вт", "кВт"}},
                 NonNegative("Мощность не может быть отрицательной.")},
                {"A",
                 "Работа",
                 {"Label2", "A = ", "Совершённая работа"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &EnergyUnits, {"Дж", "кДж"}},
                 kWorkRange},
                {"t",
                 "Время",
                 {"Label3", "t = ", "Время, за которое совершена работа"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ShortTimeUnits, {"с", "мин", "ч"}},
                 Positive("Время должно быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 65, 26}, 3},
                {"ComboBox2", {208, 64, 65, 26}, 4},
                {"ComboBox3", {208, 104, 65, 26}, 5},
                {"Button1", {56, 152, 137, 41}, 6},
                {"Button2", {208, 152, 65, 41}, 7},
            },
        .steps =
            {
                {"N", kTheDialogsFormula,
                 [](Inputs &in) {
                     // Reading A before t follows the order of the rows, as in the other steps of
                     // this table.
                     const double A = in.given("A");
                     const double t = in.given("t");
                     // The time is in seconds by now, so a value typed in minutes needs no factor
                     // here: 6000 Дж in 2 мин is 6000 / 120 = 50 Вт. The range of t keeps zero
                     // away from this division.
                     return in.fromBase("N", Store(Ext(A) / t));
                 }},
                {"A", "A = N·t",
                 [](Inputs &in) {
                     const double N = in.given("N");
                     const double t = in.given("t");
                     // Вт times с gives Дж, the base unit that fromBase expects for A: 50 · 120 =
                     // 6000.
                     return in.fromBase("A", Store(Ext(N) * t));
                 }},
                {"t", "t = A/N",
                 [](Inputs &in) {
                     const double N = in.given("N");
                     const double A = in.given("A");
                     // The quotient is in seconds: 6000 / 50 = 120, which a box set to мин shows
                     // as 2.
                     return in.fromBase("t", Store(Ext(A) / N));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
