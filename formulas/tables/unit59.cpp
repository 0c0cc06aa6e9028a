// The frequency of oscillation from the number of oscillations in a time: ν = N/t, in Гц and
// с. The number of oscillations is a count without a unit, as in the period's dialog. Each
// value is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog that relates a frequency, a count of oscillations and the time they took.
// Steps read two values in Гц, с or plain count and return the third. Frequency and time have unit
// boxes and go back through fromBase, while the count has only a fixed caption in the unit's place
// and is returned as it is. Positive rules on the three rows keep the divisors t and ν from being
// zero.
const DialogTable &TForm59() {
    // The key of the frequency is the Greek letter ν, not the Latin v; the rows, the steps and the
    // given and fromBase calls have to use the same character.
    static const DialogTable table{
        .name = "Form59",
        .caption = "Частота колебаний",
        .menuItem = {"N91", "Unit591", "Частота колебаний"},
        .window = {630, 160, 350, 284},
        .formula = "ν = N/t",
        .quantities =
            {
                {"ν",
                 "Частота колебаний",
                 {"Label1", "ν = ", "Частота колебаний: число колебаний за секунду"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &FrequencyUnits, {"Гц", "кГц", "МГц"}},
                 Positive("Частота колебаний должна быть больше нуля.")},
                {"N",
                 "Число колебаний",
                 {"Label2", "N = ", "Число полных колебаний"},
                 "Edit2",
                 UnitLabelSpec{"Label4", "колебаний"},
                 Positive("Число колебаний должно быть больше нуля.")},
                {"t",
                 "Время колебаний",
                 {"Label3", "t = ", "Время, за которое совершены N колебаний"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &ShortTimeUnits, {"с", "мин", "ч"}},
                 Positive("Время колебаний должно быть больше нуля.")},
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
                {"ComboBox1", {208, 24, 57, 26}, 3},
                {"ComboBox2", {208, 104, 57, 26}, 4},
                {"Button1", {40, 152, 153, 41}, 5},
                {"Button2", {208, 152, 57, 41}, 6},
            },
        .steps =
            {
                {"ν", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double N = in.given("N");
                     const double t = in.given("t");
                     // The time must already be in seconds for the quotient to be in Гц: 120
                     // oscillations in 1 мин become 120/60 = 2 Гц, not 120.
                     return in.fromBase("ν", Store(Ext(N) / t));
                 }},
                {"N", "N = ν·t",
                 [](Inputs &in) {
                     const double nu = in.given("ν");
                     const double t = in.given("t");
                     // 50 Гц for 0.5 мин is 50·30 = 1500 oscillations. The product is not rounded
                     // to an integer, so a fractional count is a valid result.
                     return Store(Ext(nu) * t);
                 }},
                {"t", "t = N/ν",
                 [](Inputs &in) {
                     const double nu = in.given("ν");
                     const double N = in.given("N");
                     // 10 oscillations at 4 Гц take 2.5 с. A frequency typed as 2 кГц arrives as
                     // 2000, so the quotient is in seconds before fromBase converts it for the
                     // time box.
                     return in.fromBase("t", Store(Ext(N) / nu));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
