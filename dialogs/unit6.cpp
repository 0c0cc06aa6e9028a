// Current strength: I = q ÷ t, in Кл, с and А.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

// Supplies one constant table that ties three edit fields to the steps solving for each of them. A
// step takes its inputs from the Step object alone, parses both fields first and consults the time
// box afterwards. Time is the only quantity with a choice of unit, so charge and current go into
// the arithmetic unconverted.
const DialogSpec &TForm6() {
    static const DialogSpec table{
        .name = "Form6",
        .caption = "Сила тока",
        .window = {1227, 305, 288, 228},
        .quantities =
            {
                {"q", "Label1", "q = ", "Электрический заряд", "Edit1", UnitLabelSpec{"Label3", "Кл"}},
                {"t", "Label2", "t = ", "Время", "Edit2",
                 UnitBoxSpec{"ComboBox1", &ShortTimeUnits, {"с", "мин", "ч"}, BoxStyle::FixedList}},
                {"I", "Label5", "I =", "Сила тока", "Edit3", UnitLabelSpec{"Label6", "А"}},
            },
        .layout =
            {
                {"Label1", {51, 25, 26, 18}},
                {"Label2", {59, 57, 22, 18}},
                {"Label3", {171, 25, 19, 18}},
                {"Label5", {59, 89, 17, 18}},
                {"Label6", {179, 89, 9, 18}},
                {"Edit1", {91, 25, 57, 26}, 0},
                {"Edit2", {91, 57, 57, 26}, 1},
                {"Button1", {64, 121, 100, 41}, 2},
                {"Edit3", {91, 89, 57, 26}, 3},
                {"ComboBox1", {171, 57, 57, 26}, 4},
                {"Button2", {187, 121, 41, 41}, 5},
            },
        .steps =
            {
                {"Edit1",  // q = I × t′
                 [](Step &s) {
                     const double t = s.parse("Edit2");
                     const double I = s.parse("Edit3");
                     // Only the time is scaled, since 1 А is 1 Кл per second: 2 А over 3 мин is 2
                     // × 180 = 360 Кл.
                     return Store(Ext(I) * s.toBase("ComboBox1", t));
                 }},
                {"Edit2",  // t = q ÷ I, in с, then in the box's unit
                 [](Step &s) {
                     const double q = s.parse("Edit1");
                     const double I = s.parse("Edit3");
                     // The division yields seconds, so fromBase has to follow it: 7200 Кл at 1 А
                     // is 7200 с, or 2 with ч selected.
                     return s.fromBase("ComboBox1", Store(Ext(q) / I));
                 }},
                {"Edit3",  // I = q ÷ t′
                 [](Step &s) {
                     const double q = s.parse("Edit1");
                     const double t = s.parse("Edit2");
                     // The divisor is converted before dividing; 120 Кл in 2 мин is 120 ÷ 120 = 1
                     // А, whereas the raw 2 would give 60.
                     return Store(Ext(q) / s.toBase("ComboBox1", t));
                 }},
            },
        .fonts = {.button2 = kSansSerifBold11},
    };
    return table;
}

}  // namespace dialogs
