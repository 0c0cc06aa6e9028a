// The Joule–Lenz law: Q = I² · R · t, in А, Ом, сек and Дж. Each value is converted right
// after it is parsed; the current step takes the square root in working units.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

const DialogSpec &TForm12() {
    static const DialogSpec table{
        .name = "Form12",
        .caption = "Закон Джоуля-Ленца",
        .window = {1180, 125, 338, 304},
        .quantities =
            {
                {"I", "Label1", "I  = ", "Сила тока", "Edit1",
                 UnitBoxSpec{"ComboBox1", &CurrentUnits, {"А", "кА", "МА", "ГА"}}},
                {"R", "Label2", "R = ", "Сопротивление проводника", "Edit2",
                 UnitBoxSpec{"ComboBox2", &ResistanceUnits, {"Ом", "кОм", "МОм", "ГОм"}}},
                {"t", "Label3", "t  = ", "Время", "Edit3",
                 UnitBoxSpec{"ComboBox3", &TimeUnits, {"сек", "мин", "ч"}}},
                {"Q", "Label7", "Q =", "Количество теплоты", "Edit4", UnitLabelSpec{"Label8", "Дж"}},
            },
        .layout =
            {
                {"Label1", {63, 31, 25, 18}},
                {"Label2", {63, 71, 28, 18}},
                {"Label3", {63, 111, 26, 18}},
                {"Label7", {63, 151, 25, 18}},
                {"Label8", {215, 151, 21, 18}},
                {"Edit1", {103, 31, 81, 26}, 0},
                {"Edit2", {103, 71, 81, 26}, 1},
                {"Edit3", {103, 111, 81, 26}, 2},
                {"Button1", {64, 192, 113, 41}, 3},
                {"Edit4", {103, 151, 89, 26}, 4},
                {"ComboBox1", {207, 31, 57, 26}, 5},
                {"ComboBox2", {207, 71, 57, 26}, 6},
                {"ComboBox3", {207, 111, 57, 26}, 7},
                {"Button2", {216, 192, 49, 41}, 8},
            },
        .steps =
            {
                {"Edit1",  // I = √(Q ÷ (R × t)), in А, then in the box's unit
                 [](Step &s) {
                     const double R = s.toBase("ComboBox2", s.parse("Edit2"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit3"));
                     const double Q = s.parse("Edit4");
                     return s.fromBase("ComboBox1", Store(Sqrt(Ext(Q) / (Ext(R) * t))));
                 }},
                {"Edit2",  // R = Q ÷ ((I × I) × t), in Ом, then in the box's unit
                 [](Step &s) {
                     const double I = s.toBase("ComboBox1", s.parse("Edit1"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit3"));
                     const double Q = s.parse("Edit4");
                     return s.fromBase("ComboBox2", Store(Ext(Q) / (Ext(I) * I * t)));
                 }},
                {"Edit3",  // t = Q ÷ ((I × I) × R), in сек, then in the box's unit
                 [](Step &s) {
                     const double I = s.toBase("ComboBox1", s.parse("Edit1"));
                     const double R = s.toBase("ComboBox2", s.parse("Edit2"));
                     const double Q = s.parse("Edit4");
                     return s.fromBase("ComboBox3", Store(Ext(Q) / (Ext(I) * I * R)));
                 }},
                {"Edit4",  // Q = ((I × I) × R) × t
                 [](Step &s) {
                     const double I = s.toBase("ComboBox1", s.parse("Edit1"));
                     const double R = s.toBase("ComboBox2", s.parse("Edit2"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit3"));
                     return Store(Ext(I) * I * R * t);
                 }},
            },
    };
    return table;
}

}  // namespace dialogs
