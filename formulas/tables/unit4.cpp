// Heat of fusion: Q = λ·m, in Дж/кг, кг and Дж.
#include "formulas/tables/latent_heat.h"

namespace formulas {

using namespace numbers;

// Builds the one table that describes this dialog and hands out a reference to it. The rows in
// .quantities name their controls by string and .layout places controls by the same strings, so a
// control renamed in one list has to be renamed in the other. The calculation comes from
// LatentHeatSteps, which is given "λ", the key of the first row; the argument and that key have to
// stay the same text.
const DialogTable &TForm4() {
    // The static is built on the first call and lives until the program ends, so later calls
    // return the same object and the reference stays valid.
    static const DialogTable table{
        .name = "Form4",
        .caption = "Удельная теплота плавления",
        .menuItem = {"A1", "Unit41", "Удельная теплота плавления"},
        .window = {1206, 274, 309, 245},
        .formula = "Q = λ·m",
        .quantities =
            {
                {"λ",
                 "Удельная теплота плавления",
                 {"Label1", "Лямбда = ", "Лямбда"},
                 "Edit1",
                 UnitLabelSpec{"Label2", "Дж/кг"}},
                {"m",
                 "Масса",
                 {"Label3", "m =", "Масса"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &MassUnits, {"кг", "г", "т"}}},
                {"Q",
                 "Количество теплоты",
                 {"Label5", "Q =", "Количество теплоты"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "Дж"}},
            },
        .layout =
            {
                {"Label1", LabelAt(36, 28)},
                {"Label2", LabelAt(204, 24)},
                {"Label3", LabelAt(68, 64)},
                {"Label5", LabelAt(68, 104)},
                {"Label6", LabelAt(212, 104)},
                {"Edit1", {108, 24, 73, 28}, 0},
                {"Edit2", {108, 64, 73, 28}, 1},
                {"Button1", {51, 144, 105, 41}, 2},
                {"Edit3", {108, 104, 73, 28}, 3},
                {"ComboBox1", {204, 64, 57, 28}, 4},
                {"Button2", {167, 144, 57, 41}, 5},
            },
        .steps = LatentHeatSteps("λ"),
        .fonts = {.labels = kArialNarrowBold15,
                  .fields = kArialNarrowBold15,
                  .boxes = kArialNarrowBold15,
                  .button1 = kArialBold15,
                  .button2 = kSansSerifBold11,
                  .itemHeight = 20},
    };
    return table;
}

}  // namespace formulas
