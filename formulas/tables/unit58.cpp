// The period of oscillation from the time of N oscillations: T = t/N, in с. The number of
// oscillations is a count without a unit, its label says what it counts; it need not be whole
// (a part of an oscillation takes a part of the period, and a count worked out from typed
// decimals comes out a hair off a whole one). The time is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

const DialogTable &TForm58() {
    static const DialogTable table{
        .name = "Form58",
        .caption = "Период колебаний",
        .menuItem = {"N91", "Unit581", "Период колебаний"},
        .window = {630, 160, 350, 284},
        .formula = "T = t/N",
        .quantities =
            {
                {"T",
                 "Период колебаний",
                 {"Label1", "T = ", "Период колебаний: время одного полного колебания"},
                 "Edit1",
                 UnitLabelSpec{"Label4", "с"},
                 Positive("Период колебаний должен быть больше нуля.")},
                {"t",
                 "Время колебаний",
                 {"Label2", "t = ", "Время, за которое совершены N колебаний"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &ShortTimeUnits, {"с", "мин", "ч"}},
                 Positive("Время колебаний должно быть больше нуля.")},
                {"N",
                 "Число колебаний",
                 {"Label3", "N = ", "Число полных колебаний"},
                 "Edit3",
                 UnitLabelSpec{"Label5", "колебаний"},
                 Positive("Число колебаний должно быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(208, 24)},
                {"Label5", LabelAt(208, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 64, 57, 26}, 3},
                {"Button1", {40, 152, 153, 41}, 4},
                {"Button2", {208, 152, 57, 41}, 5},
            },
        .steps =
            {
                {"T", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double t = in.given("t");
                     const double N = in.given("N");
                     return Store(Ext(t) / N);
                 }},
                {"N", "N = t/T",
                 [](Inputs &in) {
                     const double T = in.given("T");
                     const double t = in.given("t");
                     return Store(Ext(t) / T);
                 }},
                {"t", "t = T·N",
                 [](Inputs &in) {
                     const double T = in.given("T");
                     const double N = in.given("N");
                     return in.fromBase("t", Store(Ext(T) * N));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
