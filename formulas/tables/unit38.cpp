// Elastic force (Hooke's law): Fупр = k·Δl, in Н, Н/м and м. Each value is converted right
// after it is parsed. Δl is the spring's elongation or compression as a magnitude, so it is
// never negative, and neither is the force, which the dialog gives as a magnitude too.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

// Describes the Hooke's law dialog and solves it for force, stiffness or elongation. Force and
// elongation have unit boxes and are converted on the way in and out; stiffness is fixed in Н/м,
// so its step returns the quotient as it is. Two quantities have a Latin key beside their visible
// symbol, "Fupr" for "Fупр" and "dl" for "Δl", and the steps look them up by key. Stiffness must
// be above zero, while force and elongation may be zero, which is a spring at rest.
const DialogTable &TForm38() {
    static const DialogTable table{
        .name = "Form38",
        .caption = "Сила упругости",
        .menuItem = {"N71", "Unit381", "Сила упругости"},
        .window = {620, 190, 340, 260},
        .formula = "Fупр = k·Δl",
        .quantities =
            {
                {{"Fupr", "Fупр"},
                 "Сила упругости",
                 {"Label1", "Fупр = ", "Сила упругости (по модулю)"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &NewtonUnits, {"Н", "кН"}},
                 NonNegative("Сила упругости не может быть отрицательной.")},
                {"k",
                 "Жёсткость пружины",
                 {"Label2", "k = ", "Жёсткость пружины"},
                 "Edit2",
                 UnitLabelSpec{"Label4", "Н/м"},
                 Positive("Жёсткость пружины должна быть больше нуля.")},
                {{"dl", "Δl"},
                 "Удлинение пружины",
                 {"Label3", "Δl = ",
                  "Удлинение пружины, или её сжатие, по модулю: на сколько изменилась её длина"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"м", "см", "мм"}},
                 NonNegative("Удлинение пружины берётся по модулю и не может быть отрицательным.")},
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
                {"ComboBox1", {208, 24, 65, 26}, 3},
                {"ComboBox2", {208, 104, 65, 26}, 4},
                {"Button1", {40, 152, 153, 41}, 5},
                {"Button2", {208, 152, 65, 41}, 6},
            },
        .steps =
            {
                {"Fupr", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double k = in.given("k");
                     const double dl = in.given("dl");
                     // The elongation is taken in м to match Н/м: 200 Н/м and 5 см give 200 · 0.05
                     // = 10 Н, or 0.01 кН.
                     return in.fromBase("Fupr", Store(Ext(k) * dl));
                 }},
                {"k", "k = Fупр/Δl",
                 [](Inputs &in) {
                     // The local name is shorter than the key; the lookup still needs "Fupr".
                     const double F = in.given("Fupr");
                     const double dl = in.given("dl");
                     // Both inputs are already in Н and м, so the quotient has the unit on the
                     // label: 10 / 0.05 = 200 Н/м.
                     return Store(Ext(F) / dl);
                 }},
                {"dl", "Δl = Fупр/k",
                 [](Inputs &in) {
                     const double F = in.given("Fupr");
                     const double k = in.given("k");
                     // The range on k keeps zero out of the accepted values for this divisor. 10 /
                     // 200 = 0.05 м, which fromBase turns into 5 for см or 50 for мм.
                     return in.fromBase("dl", Store(Ext(F) / k));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
