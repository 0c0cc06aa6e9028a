// Conductors in parallel: R = R₁·R₂/(R₁ + R₂), every resistance in Ом, from the law
// 1/R = 1/R₁ + 1/R₂. Each value is converted right after it is parsed. The whole is smaller
// than each branch: a branch solved from a whole that is not is refused.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

namespace {

// Guards the two branch steps, which call it before dividing by branch − whole. Equality is
// refused along with larger values, because it would make that divisor zero. A whole of zero
// passes the test: with a branch of 5 the step then gives 0 · 5 / 5 = 0, the case of a branch
// without resistance. Both arguments must be in the same unit.
void RefuseWholeNotSmaller(double whole, double branch) {
    if (whole > 0 && whole >= branch)
        throw ENotPhysical(
            "Общее сопротивление параллельного соединения должно быть меньше сопротивления "
            "каждого проводника.");
}

}  // namespace

// The table keeps two forms of the rule: formula is the one solved for R, and law is the relation
// between reciprocals. The step for the whole computes directly, while those for the branches
// first pass their inputs through the check above.
const DialogTable &TForm20() {
    static const DialogTable table{
        .name = "Form20",
        .caption = "Параллельное соединение проводников",
        .menuItem = {"A1", "Unit201", "Параллельное соединение проводников"},
        .window = {580, 230, 420, 260},
        .formula = "R = R₁·R₂/(R₁ + R₂)",
        .law = "1/R = 1/R₁ + 1/R₂",
        .quantities =
            {
                {"R",
                 "Общее сопротивление",
                 {"Label1", "R = ", "Общее сопротивление"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &ResistanceUnits, {"Ом", "кОм", "МОм"}},
                 NonNegative("Сопротивление не может быть отрицательным.")},
                {{"R1", "R₁"},
                 "Сопротивление первого проводника",
                 {"Label2", "R₁ = ", "Сопротивление первого проводника"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &ResistanceUnits, {"Ом", "кОм", "МОм"}},
                 NonNegative("Сопротивление не может быть отрицательным.")},
                {{"R2", "R₂"},
                 "Сопротивление второго проводника",
                 {"Label3", "R₂ = ", "Сопротивление второго проводника"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &ResistanceUnits, {"Ом", "кОм", "МОм"}},
                 NonNegative("Сопротивление не может быть отрицательным.")},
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
                     // The product form still works when one branch is zero, where the reciprocal
                     // form would divide by it: 0 · 60 / 60 = 0. For 30 and 60 Ом it gives 1800 /
                     // 90 = 20.
                     return in.fromBase("R", Store(Ext(R1) * R2 / (Ext(R1) + R2)));
                 }},
                {"R1", "R₁ = R·R₂/(R₂ − R)",
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double R2 = in.given("R2");
                     // This has to stand before the return: past it, a positive R is smaller than
                     // R₂, so R₂ − R is positive.
                     RefuseWholeNotSmaller(R, R2);
                     // Example: 20 · 60 / (60 − 20) = 1200 / 40 = 30 Ом.
                     return in.fromBase("R1", Store(Ext(R) * R2 / (Ext(R2) - R)));
                 }},
                {"R2", "R₂ = R·R₁/(R₁ − R)",
                 [](Inputs &in) {
                     const double R = in.given("R");
                     const double R1 = in.given("R1");
                     // The branch passed is the known one, here R1; the unknown one needs no
                     // check, since the formula makes it larger than a positive R.
                     RefuseWholeNotSmaller(R, R1);
                     // Example: 20 · 30 / (30 − 20) = 60 Ом. The closer R comes to R₁, the larger
                     // the result grows.
                     return in.fromBase("R2", Store(Ext(R) * R1 / (Ext(R1) - R)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
