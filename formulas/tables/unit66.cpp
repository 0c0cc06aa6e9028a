// The energy of a photon: E = h·ν, in Дж and Гц, with Planck's constant shown in the dialog.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes the dialog that links a photon's energy and its frequency through Planck's constant.
// Both quantities have fixed units, Дж and Гц, so the steps return their results without fromBase.
// A unit box added to either row would also need that conversion in the step that solves for it.
const DialogTable &TForm66() {
    static const DialogTable table{
        .name = "Form66",
        .caption = "Энергия фотона",
        .menuItem = {"N91", "Unit661", "Энергия фотона"},
        .window = {610, 160, 370, 284},
        .formula = "E = h·ν",
        .quantities =
            {
                {"E",
                 "Энергия фотона",
                 {"Label1", "E = ", "Энергия фотона"},
                 "Edit1",
                 UnitLabelSpec{"Label3", "Дж"},
                 Positive("Энергия фотона должна быть больше нуля.")},
                {"ν",
                 "Частота излучения",
                 {"Label2", "ν = ", "Частота излучения"},
                 "Edit2",
                 UnitLabelSpec{"Label4", "Гц"},
                 Positive("Частота излучения должна быть больше нуля.")},
            },
        .constants = {{"h", "Постоянная Планка", 6.63e-34, "Дж*с", "Label5"}},
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(272, 24)},
                {"Label4", LabelAt(272, 64)},
                {"Label5", LabelAt(40, 104)},
                {"Edit1", {104, 24, 153, 26}, 0},
                {"Edit2", {104, 64, 153, 26}, 1},
                {"Button1", {40, 152, 217, 41}, 2},
                {"Button2", {272, 152, 57, 41}, 3},
            },
        .steps =
            {
                {"E", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double nu = in.given("ν");
                     // The key read above is the Greek letter ν, as in the quantity row; a Latin v
                     // would be a different string. For 5e14 Гц the product is 3.315e-19 Дж, far
                     // inside the range of a double.
                     return Store(Ext(in.constant("h")) * nu);
                 }},
                {"ν", "ν = E/h",
                 [](Inputs &in) {
                     const double E = in.given("E");
                     // The constant is the divisor, so this quotient does not depend on a typed
                     // value being nonzero. An energy of 6.63e-19 Дж gives 1e15 Гц.
                     return Store(Ext(E) / in.constant("h"));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
