// The speed of a wave: v = λ·ν, in м/с, м and Гц. Each value is converted right after it is
// parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog that solves wave speed, wavelength or frequency from the other two. Inputs
// reach the steps in м/с, м and Гц whatever units are chosen, and each result leaves through
// fromBase under the key of the quantity being solved. The Positive rules on the three rows rule
// out a zero wavelength or frequency as a divisor.
const DialogTable &TForm60() {
    // Latin v is the speed and Greek ν is the frequency. They look almost alike but are different
    // keys, so mixing them up in a step would read or convert the wrong quantity.
    static const DialogTable table{
        .name = "Form60",
        .caption = "Скорость волны",
        .menuItem = {"N91", "Unit601", "Скорость волны"},
        .window = {650, 160, 330, 284},
        .formula = "v = λ·ν",
        .quantities =
            {
                {"v",
                 "Скорость волны",
                 {"Label1", "v = ", "Скорость распространения волны"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/с"}},
                 Positive("Скорость волны должна быть больше нуля.")},
                {"λ",
                 "Длина волны",
                 {"Label2", "λ = ", "Длина волны"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"мм", "см", "м", "км"}},
                 Positive("Длина волны должна быть больше нуля.")},
                {"ν",
                 "Частота колебаний",
                 {"Label3", "ν = ", "Частота колебаний в волне"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &FrequencyUnits, {"Гц", "кГц", "МГц"}},
                 Positive("Частота колебаний должна быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 57, 26}, 3},
                {"ComboBox2", {208, 64, 57, 26}, 4},
                {"ComboBox3", {208, 104, 57, 26}, 5},
                {"Button1", {40, 152, 153, 41}, 6},
                {"Button2", {208, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"v", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double lambda = in.given("λ");
                     const double nu = in.given("ν");
                     // Lengths in мм and frequencies in МГц must both be converted before
                     // multiplying. 0.5 м at 680 Гц gives 340 м/с, or 0.34 км/с.
                     return in.fromBase("v", Store(Ext(lambda) * nu));
                 }},
                {"λ", "λ = v/ν",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double nu = in.given("ν");
                     // 300000 км/с becomes 3·10⁸ м/с and 100 МГц becomes 10⁸ Гц, so the wavelength
                     // is 3 м. The result is converted under "λ", whose box offers мм to км.
                     return in.fromBase("λ", Store(Ext(v) / nu));
                 }},
                {"ν", "ν = v/λ",
                 [](Inputs &in) {
                     const double v = in.given("v");
                     const double lambda = in.given("λ");
                     // 340 м/с with a wavelength of 2 см is 340/0.02 = 17000 Гц, shown as 17 for
                     // кГц. Here fromBase takes the Greek key, while the first given above takes
                     // the Latin one.
                     return in.fromBase("ν", Store(Ext(v) / lambda));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
