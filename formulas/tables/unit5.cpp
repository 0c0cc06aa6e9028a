// Heat of vaporization and condensation: Q = L·m, in Дж/кг, кг and Дж.
#include "formulas/tables/latent_heat.h"

namespace formulas {

using namespace numbers;

// Describes a dialog for the heat taken or given in a change between liquid and vapour, and gets
// its steps ready-made from LatentHeatSteps instead of spelling them out. The argument "L" repeats
// the key of the first quantity, so a change to one calls for a look at the other. Mass has a unit
// box, while the other two quantities have fixed unit labels, and none of the three states a
// physical range here.
const DialogTable &TForm5() {
    // LatentHeatSteps runs once, when the first call builds this table; later calls return the
    // same object.
    static const DialogTable table{
        .name = "Form5",
        .caption = "Удельная теплота парообразования и конденсации",
        .menuItem = {"A1", "Unit51", "Удельная теплота парообразования и конденсации"},
        .window = {1170, 225, 349, 239},
        .formula = "Q = L·m",
        .quantities =
            {
                {"L",
                 "Удельная теплота парообразования",
                 {"Label1", "L = ", "Удельная теплота парообразования"},
                 "Edit1",
                 UnitLabelSpec{"Label3", "Дж/кг"}},
                {"m",
                 "Масса",
                 {"Label2", "m = ", "Масса"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &MassUnits, {"г", "кг", "т"}}},
                {"Q",
                 "Количество теплоты",
                 {"Label5", "Q =", "Количество теплоты"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "Дж"}},
            },
        .layout =
            {
                {"Label1", LabelAt(84, 32)},
                {"Label2", LabelAt(84, 64)},
                {"Label3", LabelAt(196, 32)},
                {"Label5", LabelAt(84, 96)},
                {"Label6", LabelAt(204, 96)},
                {"Edit1", {116, 32, 65, 26}, 0},
                {"Edit2", {116, 64, 65, 26}, 1},
                {"Button1", {87, 144, 110, 33}, 2},
                {"Edit3", {116, 96, 65, 26}, 3},
                {"ComboBox1", {196, 64, 49, 26}, 4},
                {"Button2", {204, 144, 41, 33}, 5},
            },
        .steps = LatentHeatSteps("L"),
        .fonts = {.button2 = kSansSerifBold11},
    };
    return table;
}

}  // namespace formulas
