// Conductor resistance: R = ρ · L ÷ S, in Ом·мм²/м, м, мм² and Ом. Steps 1 to 3 convert
// each value right after parsing it; step 4 parses all three inputs first.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

const DialogSpec &TForm9() {
    static const DialogSpec table{
        .name = "Form9",
        .caption = "Сопротивление проводника",
        .window = {1202, 251, 354, 280},
        .quantities =
            {
                {"ρ", "Label1", "р = ", "Удельное сопротивление", "Edit1",
                 UnitLabelSpec{"Label3", "Ом*мм^2/м"}},
                {"L", "Label2", "L = ", "Длина проводника", "Edit2",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"мм", "см", "м", "дм", "км"}}},
                {"S", "Label5", "S = ", "Площадь поперечного сечения", "Edit3",
                 UnitBoxSpec{"ComboBox2", &AreaUnits, {"мм^2", "см^2", "дм^2", "м^2", "км^2"}}},
                {"R", "Label7", "R =", "Сопротивление проводника", "Edit4",
                 UnitLabelSpec{"Label8", "Ом"}},
            },
        .layout =
            {
                {"Label1", {64, 24, 26, 18}},
                {"Label2", {64, 64, 26, 18}},
                {"Label3", {224, 24, 83, 18}},
                {"Label5", {64, 104, 27, 18}},
                {"Label7", {64, 144, 24, 18}},
                {"Label8", {224, 144, 23, 18}},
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
                {"Edit1",  // ρ = (R × S′) ÷ L′
                 [](Step &s) {
                     const double L = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double S = s.toBase("ComboBox2", s.parse("Edit3"));
                     const double R = s.parse("Edit4");
                     return Store(Ext(R) * S / L);
                 }},
                {"Edit2",  // L = (R × S′) ÷ ρ, in м, then in the box's unit
                 [](Step &s) {
                     const double rho = s.parse("Edit1");
                     const double S = s.toBase("ComboBox2", s.parse("Edit3"));
                     const double R = s.parse("Edit4");
                     return s.fromBase("ComboBox1", Store(Ext(R) * S / rho));
                 }},
                {"Edit3",  // S = (ρ × L′) ÷ R, in мм^2, then in the box's unit
                 [](Step &s) {
                     const double rho = s.parse("Edit1");
                     const double L = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double R = s.parse("Edit4");
                     return s.fromBase("ComboBox2", Store(Ext(rho) * L / R));
                 }},
                {"Edit4",  // R = (ρ × L′) ÷ S′, converting only after all three are parsed
                 [](Step &s) {
                     const double rho = s.parse("Edit1");
                     const double L = s.parse("Edit2");
                     const double S = s.parse("Edit3");
                     const double L1 = s.toBase("ComboBox1", L);
                     const double S1 = s.toBase("ComboBox2", S);
                     return Store(Ext(rho) * L1 / S1);
                 }},
            },
    };
    return table;
}

}  // namespace dialogs
