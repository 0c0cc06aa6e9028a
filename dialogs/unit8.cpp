// Ohm's law: I = U ÷ R, in В, Ом and А. Each value is converted right after it is parsed.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

// Describes a form where two of the three quantities, voltage and resistance, carry their own unit
// boxes and the current is fixed in А. A step therefore converts each boxed input with the box of
// its own row, works in В, Ом and А, and converts its result only if the solved field has a box.
// The lambdas capture nothing, so the single shared table keeps no values between calculations.
const DialogSpec &TForm8() {
    static const DialogSpec table{
        .name = "Form8",
        .caption = "Закон Ома",
        .window = {1201, 155, 360, 270},
        .quantities =
            {
                {"U", "Label1", "U = ", "Напряжение", "Edit1",
                 UnitBoxSpec{"ComboBox1", &VoltageUnits, {"В", "кВ", "МВ", "ГВ"}}},
                {"R", "Label2", "R = ", "Сопротивление", "Edit2",
                 UnitBoxSpec{"ComboBox2", &ResistanceUnits, {"Ом", "кОм", "МОм", "ГОм"}}},
                {"I", "Label5", "I = ", "Сила тока", "Edit3", UnitLabelSpec{"Label6", "А"}},
            },
        .layout =
            {
                {"Label1", {72, 48, 28, 18}},
                {"Label2", {72, 88, 28, 18}},
                {"Label5", {72, 128, 21, 18}},
                {"Label6", {232, 128, 9, 18}},
                {"Edit1", {128, 48, 73, 21}, 0},
                {"Edit2", {128, 88, 73, 21}, 1},
                {"Button1", {96, 168, 105, 33}, 2},
                {"Edit3", {128, 128, 81, 21}, 3},
                {"ComboBox1", {224, 48, 57, 21}, 4},
                {"ComboBox2", {224, 88, 57, 21}, 5},
                {"Button2", {224, 168, 41, 33}, 6},
            },
        .steps =
            {
                {"Edit1",  // U = I × R′, in В, then in the box's unit
                 [](Step &s) {
                     const double R = s.toBase("ComboBox2", s.parse("Edit2"));
                     const double I = s.parse("Edit3");
                     // R came in through ComboBox2, but the result belongs to the voltage row and
                     // leaves through ComboBox1: 2 А × 3 кОм is 6000 В, or 6 in кВ.
                     return s.fromBase("ComboBox1", Store(Ext(I) * R));
                 }},
                {"Edit2",  // R = U′ ÷ I, in Ом, then in the box's unit
                 [](Step &s) {
                     const double U = s.toBase("ComboBox1", s.parse("Edit1"));
                     const double I = s.parse("Edit3");
                     // The boxes swap roles here, ComboBox1 for input and ComboBox2 for output: 12
                     // В ÷ 0.004 А is 3000 Ом, or 3 in кОм.
                     return s.fromBase("ComboBox2", Store(Ext(U) / I));
                 }},
                {"Edit3",  // I = U′ ÷ R′
                 [](Step &s) {
                     const double U = s.toBase("ComboBox1", s.parse("Edit1"));
                     const double R = s.toBase("ComboBox2", s.parse("Edit2"));
                     // Both inputs are in base units by now, so mixed choices work: 2 кВ over 500
                     // Ом is 2000 ÷ 500 = 4 А.
                     return Store(Ext(U) / R);
                 }},
            },
        .fonts = {.fields = kWindowFont, .boxes = kWindowFont, .itemHeight = 13},
    };
    return table;
}

}  // namespace dialogs
