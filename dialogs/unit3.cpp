// Heat of combustion: Q = q · m, in Дж/кг, кг and Дж.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

// Builds the table for a three-field calculation and returns a reference to it. Each step is keyed
// by the edit field it solves for and reads the other two, so any one quantity follows from the
// remaining pair. Only the mass has a unit box, so its value passes through ComboBox1 on the way
// in or out, while q and Q are used as typed.
const DialogSpec &TForm3() {
    // The static local is built on the first call and shared by later ones, so the returned
    // reference stays valid after the function ends.
    static const DialogSpec table{
        .name = "Form3",
        .caption = "Удельная теплота сгорания",
        .window = {1245, 355, 299, 237},
        .quantities =
            {
                {"q", "Label1", "q = ", "Удельная теплота сгорания", "Edit1",
                 UnitLabelSpec{"Label3", "Дж/кг"}},
                {"m", "Label2", "m = ", "Масса", "Edit2",
                 UnitBoxSpec{"ComboBox1", &MassUnits, {"г", "кг", "т"}}},
                {"Q", "Label5", "Q = ", "Количество теплоты", "Edit3",
                 UnitLabelSpec{"Label6", "Дж"}},
            },
        .layout =
            {
                {"Label1", {56, 24, 26, 18}},
                {"Label2", {56, 56, 29, 18}},
                {"Label3", {184, 24, 39, 18}},
                {"Label5", {56, 88, 29, 18}},
                {"Label6", {184, 88, 21, 18}},
                {"Button1", {56, 136, 105, 41}, 0},
                {"Edit1", {96, 24, 73, 26}, 1},
                {"Edit2", {96, 56, 73, 26}, 2},
                {"Edit3", {96, 88, 73, 26}, 3},
                {"ComboBox1", {184, 56, 49, 26}, 4},
                {"Button2", {184, 136, 49, 41}, 5},
            },
        .steps =
            {
                {"Edit3",  // Q = q × m′
                 [](Step &s) {
                     const double q = s.parse("Edit1");
                     const double m = s.parse("Edit2");
                     // The mass must be in кг here because q is per кг: with q = 1000 and 500 г, m
                     // becomes 0.5 and Q is 500 Дж.
                     return Store(Ext(q) * s.toBase("ComboBox1", m));
                 }},
                {"Edit2",  // m = Q ÷ q, in кг, then in the box's unit
                 [](Step &s) {
                     const double Q = s.parse("Edit3");
                     const double q = s.parse("Edit1");
                     // The quotient is already in кг, so conversion comes last; 500 ÷ 1000 gives
                     // 0.5, shown as 500 when the box says г.
                     return s.fromBase("ComboBox1", Store(Ext(Q) / q));
                 }},
                {"Edit1",  // q = Q ÷ m′
                 [](Step &s) {
                     const double Q = s.parse("Edit3");
                     const double m = s.parse("Edit2");
                     return Store(Ext(Q) / s.toBase("ComboBox1", m));
                 }},
            },
    };
    return table;
}

}  // namespace dialogs
