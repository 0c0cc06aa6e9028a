// Conductors in parallel: R = R₁·R₂/(R₁ + R₂), every resistance in Ом. Each value is
// converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

const DialogTable &TForm20() {
    static const DialogTable table{
        .name = "Form20",
        .caption = "Параллельное соединение проводников",
        .menuItem = {"A1", "Unit201", "Параллельное соединение проводников"},
        .window = {580, 230, 420, 260},
        .formula = "R = R₁·R₂/(R₁ + R₂)",
        .quantities =
            {
                {"R",
                 "Общее сопротивление",
                 {"Label1", "R = ", "Общее сопротивление"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &ResistanceUnits, {"Ом", "кОм", "МОм"}}},
                {{"R1", "R₁"},
                 "Сопротивление первого проводника",
                 {"Label2", "R₁ = ", "Сопротивление первого проводника"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &ResistanceUnits, {"Ом", "кОм", "МОм"}}},
                {{"R2", "R₂"},
                 "Сопротивление второго проводника",
                 {"Label3", "R₂ = ", "Сопротивление второго проводника"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ResistanceUnits, {"Ом", "кОм", "МОм"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(104, 24)},
                {"Label2", LabelAt(104, 64)},
                {"Label3", LabelAt(104, 104)},
                {"Edit1", {152, 24, 89, 26}, 0},
                {"Edit2", {152, 64, 89, 26}, 1},
                {"Edit3", {152, 104, 89, 26}, 2},
                {"ComboBox1", {256, 24, 57, 26}, 3},
                {"ComboBox2", {256, 64, 57, 26}, 4},
                {"ComboBox3", {256, 104, 57, 26}, 5},
                {"Button1", {104, 152, 137, 41}, 6},
                {"Button2", {256, 152, 57, 41}, 7},
            },
        .steps =
            {
                {"R", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double R1 = in.given("R1");
                     const double R2 = in.given("R2");
                     return in.fromBase("R", Store(Ext(R1) * R2 / (Ext(R1) + R2)));
                 }},
                {"R1", "R₁ = R·R₂/(R₂ − R)",
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double R2 = in.given("R2");
                     return in.fromBase("R1", Store(Ext(R) * R2 / (Ext(R2) - R)));
                 }},
                {"R2", "R₂ = R·R₁/(R₁ − R)",
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double R1 = in.given("R1");
                     return in.fromBase("R2", Store(Ext(R) * R1 / (Ext(R1) - R)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
