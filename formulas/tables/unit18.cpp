// Efficiency: η = Aп/Aз·100 %, in %, with both works in Дж. Each value is converted right
// after it is parsed. An efficiency above 100 % is computed as given: the pupil learns from it.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// The two works have separate unit boxes over the same EnergyUnits, so they may be entered in
// different units and still be compared in Дж. The efficiency is held in percent, not as a
// fraction, which is why the factor 100 appears in each step.
const DialogTable &TForm18() {
    // Ap and Az are the keys that the steps look up; the strings with Cyrillic letters beside them
    // are for display. The efficiency has a single string, so the Greek letter itself is its key.
    static const DialogTable table{
        .name = "Form18",
        .caption = "КПД",
        .menuItem = {"A1", "Unit181", "КПД"},
        .window = {640, 200, 320, 260},
        .formula = "η = Aп/Aз·100 %",
        .quantities =
            {
                {"η",
                 "Коэффициент полезного действия",
                 {"Label1", "η = ", "Коэффициент полезного действия"},
                 "Edit1",
                 UnitLabelSpec{"Label4", "%"},
                 Percent("КПД не может быть отрицательным.", "КПД не может быть больше 100 %.")},
                {{"Ap", "Aп"},
                 "Полезная работа",
                 {"Label2", "Aп = ", "Полезная работа"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"Дж", "кДж", "МДж"}},
                 NonNegative("Работа не может быть отрицательной.")},
                {{"Az", "Aз"},
                 "Затраченная работа",
                 {"Label3", "Aз = ", "Затраченная работа"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &EnergyUnits, {"Дж", "кДж", "МДж"}},
                 NonNegative("Работа не может быть отрицательной.")},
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
                     const double Ap = in.given("Ap");
                     const double Az = in.given("Az");
                     // No upper bound is tested in this step: 3 кДж of useful work out of 4000 Дж
                     // gives 75, and 5 кДж gives 125.
                     return Store(Ext(Ap) / Az * 100.0);
                 }},
                {"Ap", "Aп = η·Aз/100 %",
                 [](Inputs &in) {
                     const double eta = in.given("η");
                     const double Az = in.given("Az");
                     // Dividing by 100 turns the percent back into a fraction: 75 · 4000 / 100 =
                     // 3000 Дж.
                     return in.fromBase("Ap", Store(Ext(eta) * Az / 100.0));
                 }},
                {"Az", "Aз = Aп·100 %/η",
                 [](Inputs &in) {
                     const double eta = in.given("η");
                     const double Ap = in.given("Ap");
                     // The percent stands in the divisor, so the 100 moves to the numerator: 3000
                     // · 100 / 75 = 4000 Дж. The efficiency must not be zero.
                     return in.fromBase("Az", Store(Ext(Ap) * 100.0 / eta));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
