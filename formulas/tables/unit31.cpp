// Period and frequency of oscillation: T = 1/ν, in с and Гц. The frequency is converted right
// after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog for two quantities that are each other's reciprocal, so each of its two steps
// reads one field and divides 1 by it. The period is fixed in с, while the frequency has a unit
// box and is brought to Гц on the way in and back to the chosen unit on the way out. The key of
// the frequency is the Greek letter ν, not a Latin v, and the lookups in the steps must spell it
// the same way.
const DialogTable &TForm31() {
    static const DialogTable table{
        .name = "Form31",
        .caption = "Период и частота колебаний",
        .menuItem = {"N91", "Unit311", "Период и частота колебаний"},
        .window = {670, 240, 330, 220},
        .formula = "T = 1/ν",
        .quantities =
            {
                {"T",
                 "Период колебаний",
                 {"Label1", "T = ", "Период колебаний"},
                 "Edit1",
                 UnitLabelSpec{"Label3", "с"},
                 NonNegative("Период не может быть отрицательным.")},
                {"ν",
                 "Частота колебаний",
                 {"Label2", "ν = ", "Частота колебаний"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &FrequencyUnits, {"Гц", "кГц", "МГц"}},
                 NonNegative("Частота не может быть отрицательной.")},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(200, 24)},
                {"Edit1", {104, 24, 81, 26}, 0},
                {"Edit2", {104, 64, 81, 26}, 1},
                {"ComboBox1", {200, 64, 57, 26}, 2},
                {"Button1", {56, 112, 129, 41}, 3},
                {"Button2", {200, 112, 57, 41}, 4},
            },
        .steps =
            {
                {"T", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double nu = in.given("ν");
                     // given has already turned the frequency into Гц, so the reciprocal is in с:
                     // 2 кГц is read as 2000 and gives 0.0005 с.
                     return Store(Ext(1.0) / nu);
                 }},
                {"ν", "ν = 1/T",
                 [](Inputs &in) {
                     const double T = in.given("T");
                     // The reciprocal comes first and the unit second: T = 0.0005 с gives 2000 Гц,
                     // and fromBase makes that 2 кГц.
                     return in.fromBase("ν", Store(Ext(1.0) / T));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
