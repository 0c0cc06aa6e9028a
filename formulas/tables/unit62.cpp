// Ampère's force on a straight conductor across the field: Fа = B·I·l, in Н, Тл, А and м.
// Each value is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog for the force on a conductor lying across a magnetic field, solving force,
// induction, current or length from the other three. The four quantities have unit boxes, so
// inputs are brought to Н, Тл, А and м on reading, and each result goes back through fromBase.
// Induction, current and length must be positive, which keeps the products used as divisors from
// having a zero factor. Force may be zero as input, but then the solved quantity comes out as zero
// and its Positive rule refuses it.
const DialogTable &TForm62() {
    // The force row has two spellings: the plain key FA, which the steps look up, and the symbol
    // shown in the formula texts. Take the key from the first string, as the two look alike.
    static const DialogTable table{
        .name = "Form62",
        .caption = "Сила Ампера",
        .menuItem = {"N91", "Unit621", "Сила Ампера"},
        .window = {650, 150, 330, 324},
        .formula = "FА = B·I·l",
        .quantities =
            {
                {{"FA", "FА"},
                 "Сила Ампера",
                 {"Label1", "FА = ",
                  "Сила Ампера: сила, с которой магнитное поле действует на проводник с током, "
                  "расположенный перпендикулярно линиям индукции"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &NewtonUnits, {"Н", "мН"}},
                 NonNegative("Сила Ампера не может быть отрицательной.")},
                {"B",
                 "Индукция магнитного поля",
                 {"Label2", "B = ", "Индукция магнитного поля"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &InductionUnits, {"Тл", "мТл"}},
                 Positive("Индукция магнитного поля должна быть больше нуля.")},
                {"I",
                 "Сила тока",
                 {"Label3", "I = ", "Сила тока в проводнике"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &SmallCurrentUnits, {"А", "мА"}},
                 Positive("Сила тока должна быть больше нуля.")},
                {"l",
                 "Длина проводника",
                 {"Label4", "l = ", "Длина активной части проводника, которая находится в поле"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox4", &LengthUnits, {"м", "см"}},
                 Positive("Длина проводника должна быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(40, 144)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"Edit4", {104, 144, 89, 26}, 3},
                {"ComboBox1", {208, 24, 57, 26}, 4},
                {"ComboBox2", {208, 64, 57, 26}, 5},
                {"ComboBox3", {208, 104, 57, 26}, 6},
                {"ComboBox4", {208, 144, 57, 26}, 7},
                {"Button1", {40, 192, 153, 41}, 8},
                {"Button2", {208, 192, 57, 41}, 9},
            },
        .steps =
            {
                {"FA", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double B = in.given("B");
                     const double I = in.given("I");
                     const double l = in.given("l");
                     // With B = 0.5 Тл, I = 2 А and l = 30 см, the length arrives as 0.3, so the
                     // force is 0.3 Н, shown as 300 in мН.
                     return in.fromBase("FA", Store(Ext(B) * I * l));
                 }},
                {"B", "B = FА/(I·l)",
                 [](Inputs &in) {
                     // The local name is F, but the key is still FA.
                     const double F = in.given("FA");
                     const double I = in.given("I");
                     const double l = in.given("l");
                     // The bracketed product has its own Ext; otherwise I * l would be multiplied
                     // in plain double before the division. 0.3/(2·0.3) gives 0.5 Тл, or 500 мТл.
                     return in.fromBase("B", Store(Ext(F) / (Ext(I) * l)));
                 }},
                {"I", "I = FА/(B·l)",
                 [](Inputs &in) {
                     const double F = in.given("FA");
                     const double B = in.given("B");
                     const double l = in.given("l");
                     // 300 мН, 500 мТл and 30 см are read as 0.3, 0.5 and 0.3, giving 0.3/0.15 = 2
                     // А, or 2000 in мА.
                     return in.fromBase("I", Store(Ext(F) / (Ext(B) * l)));
                 }},
                {"l", "l = FА/(B·I)",
                 [](Inputs &in) {
                     const double F = in.given("FA");
                     const double B = in.given("B");
                     const double I = in.given("I");
                     // 0.3 Н with 0.5 Тл and 2 А gives 0.3/1 = 0.3 м, shown as 30 when см is
                     // chosen.
                     return in.fromBase("l", Store(Ext(F) / (Ext(B) * I)));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
