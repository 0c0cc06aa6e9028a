// Magnetic flux through a surface across the field: Ф = B·S, in Вб, Тл and м². Each value is
// converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Builds the dialog for magnetic flux as one table and hands out a reference to it. A step reads
// the two other quantities by symbol with given, works in Вб, Тл and м², and passes the result
// through fromBase for the target's unit box. The symbols named in the steps must match the rows
// in .quantities. A formula text needs " = ", because Write in worked_solution.cpp substitutes
// values into what follows it.
const DialogTable &TForm63() {
    static const DialogTable table{
        .name = "Form63",
        .caption = "Магнитный поток",
        .menuItem = {"N91", "Unit631", "Магнитный поток"},
        .window = {650, 160, 330, 284},
        .formula = "Ф = B·S",
        .quantities =
            {
                {"Ф",
                 "Магнитный поток",
                 {"Label1", "Ф = ",
                  "Магнитный поток через поверхность, перпендикулярную линиям индукции"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &FluxUnits, {"Вб", "мВб"}},
                 NonNegative("Магнитный поток не может быть отрицательным.")},
                {"B",
                 "Индукция магнитного поля",
                 {"Label2", "B = ", "Индукция магнитного поля"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &InductionUnits, {"Тл", "мТл"}},
                 Positive("Индукция магнитного поля должна быть больше нуля.")},
                {"S",
                 "Площадь поверхности",
                 {"Label3", "S = ", "Площадь поверхности, которую пронизывает поле"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &SurfaceUnits, {"м^2", "см^2"}},
                 Positive("Площадь должна быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 65, 26}, 3},
                {"ComboBox2", {208, 64, 65, 26}, 4},
                {"ComboBox3", {208, 104, 65, 26}, 5},
                {"Button1", {40, 152, 153, 41}, 6},
                {"Button2", {208, 152, 65, 41}, 7},
            },
        .steps =
            {
                {"Ф", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double B = in.given("B");
                     const double S = in.given("S");
                     // With B = 500 мТл and S = 200 см², given yields 0.5 and 0.02. The product is
                     // 0.01 Вб, which fromBase turns into 10 when the box says мВб.
                     return in.fromBase("Ф", Store(Ext(B) * S));
                 }},
                {"B", "B = Ф/S",
                 [](Inputs &in) {
                     const double flux = in.given("Ф");
                     const double S = in.given("S");
                     // The Positive condition on S rules out a zero divisor. The flux may be 0,
                     // and the quotient is then 0.
                     return in.fromBase("B", Store(Ext(flux) / S));
                 }},
                {"S", "S = Ф/B",
                 [](Inputs &in) {
                     const double flux = in.given("Ф");
                     const double B = in.given("B");
                     return in.fromBase("S", Store(Ext(flux) / B));
                 }},
            },
    };
    // StepRecord keeps pointers to the table's quantities and constants, and Write subtracts such
    // pointers to find a row, so callers have to share this one static object rather than work on
    // copies.
    return table;
}

}  // namespace formulas
