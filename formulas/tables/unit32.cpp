// Wavelength: λ = v·T, in м, м/с and с. The wavelength is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the dialog that links wavelength, wave speed and period, with a step to solve for
// each. Only the wavelength has a unit box, so it is the one quantity whose result goes through
// fromBase; speed and period come out directly in м/с and с. The steps read their inputs in the
// order in which the quantities are listed, from the top of the dialog down. The keys "λ", "v" and
// "T" join the quantities to the steps and have to match exactly.
const DialogTable &TForm32() {
    static const DialogTable table{
        .name = "Form32",
        .caption = "Длина волны",
        .menuItem = {"N91", "Unit321", "Длина волны"},
        .window = {690, 130, 300, 260},
        .formula = "λ = v·T",
        .quantities =
            {
                {"λ",
                 "Длина волны",
                 {"Label1", "λ = ", "Длина волны"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "см", "км"}},
                 NonNegative("Длина волны не может быть отрицательной.")},
                {"v",
                 "Скорость волны",
                 {"Label2", "v = ", "Скорость волны"},
                 "Edit2",
                 UnitLabelSpec{"Label4", "м/с"}},
                {"T",
                 "Период колебаний",
                 {"Label3", "T = ", "Период колебаний"},
                 "Edit3",
                 UnitLabelSpec{"Label5", "с"},
                 NonNegative("Период не может быть отрицательным.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(184, 64)},
                {"Label5", LabelAt(184, 104)},
                {"Edit1", {88, 24, 81, 26}, 0},
                {"Edit2", {88, 64, 81, 26}, 1},
                {"Edit3", {88, 104, 81, 26}, 2},
                {"ComboBox1", {184, 24, 57, 26}, 3},
                {"Button1", {40, 152, 129, 41}, 4},
                {"Button2", {184, 152, 57, 41}, 5},
            },
        .steps =
            {
                {"λ", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double T = in.given("T");
                     // v · T is in м, whatever the box shows: 340 м/с over 0.5 с is 170 м, which
                     // fromBase turns into 0.17 for км.
                     return in.fromBase("λ", Store(Ext(v) * T));
                 }},
                {"v", "v = λ/T",
                 [](Inputs &in) {
                     // The wavelength arrives in м, so 50 см is read as 0.5 and no further
                     // conversion is needed below.
                     const double lambda = in.given("λ");
                     const double T = in.given("T");
                     // Dividing м by с already gives the unit on the label: 0.5 м over 0.25 с is 2
                     // м/с.
                     return Store(Ext(lambda) / T);
                 }},
                {"T", "T = λ/v",
                 [](Inputs &in) {
                     const double lambda = in.given("λ");
                     const double v = in.given("v");
                     // Here v is the divisor, and м over м/с leaves с: 170 / 340 = 0.5.
                     return Store(Ext(lambda) / v);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
