// Conductor resistance: R = ρ · L ÷ S, in Ом·мм²/м, м, мм² and Ом. Steps 1 to 3 convert
// each value right after parsing it; step 4 parses all three inputs first.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the dialog for a conductor's resistance and solves it for resistivity, length,
// cross-section or resistance. The steps work with length in м and area in мм², because the
// resistivity is in Ом·мм²/м; area in м² would put results out by a factor of a million. Length is
// looked up as "L" but printed as "l", so lookups use the first form and formula texts the second,
// which Tokens in worked_solution.cpp searches for.
const DialogTable &TForm9() {
    static const DialogTable table{
        .name = "Form9",
        .caption = "Сопротивление проводника",
        .menuItem = {"A1", "Unit91", "Сопротивление проводника"},
        .window = {1202, 251, 354, 280},
        .formula = "R = ρ·l/S",
        .quantities =
            {
                // The label's letter is the Cyrillic "р", as designed, not the Greek ρ.
                {"ρ",
                 "Удельное сопротивление",
                 {"Label1", "р = ", "Удельное сопротивление"},
                 "Edit1",
                 UnitLabelSpec{"Label3", "Ом*мм^2/м"}},
                {{"L", "l"},
                 "Длина проводника",
                 {"Label2", "L = ", "Длина проводника"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"мм", "см", "м", "дм", "км"}}},
                {"S",
                 "Площадь поперечного сечения",
                 {"Label5", "S = ", "Площадь поперечного сечения"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &AreaUnits, {"мм^2", "см^2", "дм^2", "м^2", "км^2"}}},
                {"R",
                 "Сопротивление проводника",
                 {"Label7", "R =", "Сопротивление проводника"},
                 "Edit4",
                 UnitLabelSpec{"Label8", "Ом"}},
            },
        .layout =
            {
                {"Label1", LabelAt(64, 24)},
                {"Label2", LabelAt(64, 64)},
                {"Label3", LabelAt(224, 24)},
                {"Label5", LabelAt(64, 104)},
                {"Label7", LabelAt(64, 144)},
                {"Label8", LabelAt(224, 144)},
                {"Edit1", {112, 24, 73, 26}, 0},
                {"Edit2", {112, 64, 73, 26}, 1},
                {"Edit3", {112, 104, 73, 26}, 2},
                {"Button1", {84, 192, 121, 33}, 3},
                {"Edit4", {112, 144, 73, 26}, 4},
                {"ComboBox1", {224, 64, 65, 26}, 5},
                {"ComboBox2", {224, 104, 65, 26}, 6},
                {"Button2", {220, 192, 49, 33}, 7},
            },
        .steps =
            {
                {"ρ", "ρ = R·S/l",
                 [](Inputs &in) {
                     const double L = in.given("L");
                     const double S = in.given("S");
                     // R has a fixed label in Ом, so parse is enough, while L and S have unit
                     // boxes and need given.
                     const double R = in.parse("R");
                     // The мм² of S and the м of L leave the result in the label's unit. 2 Ом with
                     // 0.5 мм² and 10 м gives 0.1.
                     return Store(Ext(R) * S / L);
                 }},
                {"L", "l = R·S/ρ",
                 [](Inputs &in) {
                     const double rho = in.parse("ρ");
                     const double S = in.given("S");
                     const double R = in.parse("R");
                     // 5 Ом times 0.2 мм² over 0.1 is 10 м, which fromBase turns into 1000 for см.
                     return in.fromBase("L", Store(Ext(R) * S / rho));
                 }},
                {"S", "S = ρ·l/R",
                 [](Inputs &in) {
                     const double rho = in.parse("ρ");
                     const double L = in.given("L");
                     const double R = in.parse("R");
                     // 0.1 times 20 м over 4 Ом is 0.5 мм², or 0.005 in см².
                     return in.fromBase("S", Store(Ext(rho) * L / R));
                 }},
                {"R", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double rho = in.parse("ρ");
                     const double L = in.parse("L");
                     const double S = in.parse("S");
                     // L and S hold the typed numbers, and L1 and S1 the same values in м and мм².
                     // The formula below has to use the second pair. Converting here, after the
                     // three parse calls, means that no conversion starts before all the inputs
                     // have been parsed.
                     const double L1 = in.toBase("L", L);
                     const double S1 = in.toBase("S", S);
                     // For a resistivity of 0.017, 0.1 км and 0.01 см², L1 is 100 and S1 is 1, so
                     // the result is 1.7 Ом.
                     return Store(Ext(rho) * L1 / S1);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
