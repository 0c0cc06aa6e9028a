// Current strength: I = q ÷ t, in Кл, с and А.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog for charge, time and current. Unlike a step that obtains converted values
// from in.given, the steps here parse both inputs first and convert the time with toBase inside
// the calculation. Only time has a choice of units, so only time passes through toBase or
// fromBase; charge and current stay in Кл and А.
const DialogTable &TForm6() {
    // Widget numbering has no Label4, so names are matched between rows and layout by their text
    // and not by position.
    static const DialogTable table{
        .name = "Form6",
        .caption = "Сила тока",
        .menuItem = {"A1", "Unit61", "Сила тока"},
        .window = {1227, 305, 288, 228},
        .formula = "I = q/t",
        .quantities =
            {
                {"q",
                 "Электрический заряд",
                 {"Label1", "q = ", "Электрический заряд"},
                 "Edit1",
                 UnitLabelSpec{"Label3", "Кл"}},
                {"t",
                 "Время",
                 {"Label2", "t = ", "Время"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &ShortTimeUnits, {"с", "мин", "ч"}, BoxStyle::FixedList}},
                {"I",
                 "Сила тока",
                 {"Label5", "I =", "Сила тока"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "А"}},
            },
        .layout =
            {
                {"Label1", LabelAt(51, 25)},
                {"Label2", LabelAt(59, 57)},
                {"Label3", LabelAt(171, 25)},
                {"Label5", LabelAt(59, 89)},
                {"Label6", LabelAt(179, 89)},
                {"Edit1", {91, 25, 57, 26}, 0},
                {"Edit2", {91, 57, 57, 26}, 1},
                {"Button1", {64, 121, 100, 41}, 2},
                {"Edit3", {91, 89, 57, 26}, 3},
                {"ComboBox1", {171, 57, 57, 26}, 4},
                {"Button2", {187, 121, 41, 41}, 5},
            },
        .steps =
            {
                {"q", "q = I·t",
                 [](Inputs &in) {
                     const double t = in.parse("t");
                     const double I = in.parse("I");
                     // The variable t still holds the number as typed; toBase makes it seconds.
                     // For I = 2 and t = 5 мин the charge is 2·300 = 600 Кл.
                     return Store(Ext(I) * in.toBase("t", t));
                 }},
                {"t", "t = q/I",
                 [](Inputs &in) {
                     const double q = in.parse("q");
                     const double I = in.parse("I");
                     // The quotient is in seconds, so it needs the reverse conversion: 600/2 = 300
                     // с is shown as 5 in мин.
                     return in.fromBase("t", Store(Ext(q) / I));
                 }},
                {"I", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double q = in.parse("q");
                     const double t = in.parse("t");
                     // Dividing by the raw t would give current per minute or hour. 600 Кл in 5
                     // мин is 600/300 = 2 А.
                     return Store(Ext(q) / in.toBase("t", t));
                 }},
            },
        .fonts = {.button2 = kSansSerifBold11},
    };
    return table;
}

}  // namespace formulas
