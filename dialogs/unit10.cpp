// Electric power: P = A ÷ t, in Дж, сек and Вт. Each value is converted right after it is
// parsed. The first row's unit box is ComboBox2, the second row's ComboBox1.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

const DialogSpec &TForm10() {
    static const DialogSpec table{
        .name = "Form10",
        .caption = "Мощность электрического тока",
        .window = {1225, 140, 318, 275},
        .quantities =
            {
                {"A", "Label1", "A = ", "Работа тока", "Edit1",
                 UnitBoxSpec{"ComboBox2", &EnergyUnits, {"Дж", "кДж", "МДж", "ГДж"}}},
                {"t", "Label2", "t  = ", "Время", "Edit2",
                 UnitBoxSpec{"ComboBox1", &TimeUnits, {"сек", "мин", "ч"}}},
                {"P", "Label5", "P =", "Мощность тока", "Edit3", UnitLabelSpec{"Label6", "Вт"}},
            },
        .layout =
            {
                {"Label1", {58, 40, 25, 18}},
                {"Label2", {58, 80, 26, 18}},
                {"Label5", {58, 120, 23, 18}},
                {"Label6", {194, 120, 17, 18}},
                {"Edit1", {98, 40, 73, 26}, 0},
                {"Edit2", {98, 80, 73, 26}, 1},
                {"Button1", {56, 168, 129, 33}, 2},
                {"Edit3", {98, 120, 81, 26}, 3},
                {"ComboBox1", {187, 80, 56, 26}, 4},
                {"ComboBox2", {186, 40, 57, 26}, 5},
                {"Button2", {200, 168, 49, 33}, 6},
            },
        .steps =
            {
                {"Edit1",  // A = t × P, in Дж, then in the box's unit
                 [](Step &s) {
                     const double t = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double P = s.parse("Edit3");
                     return s.fromBase("ComboBox2", Store(Ext(t) * P));
                 }},
                {"Edit2",  // t = A ÷ P, in сек, then in the box's unit
                 [](Step &s) {
                     const double A = s.toBase("ComboBox2", s.parse("Edit1"));
                     const double P = s.parse("Edit3");
                     return s.fromBase("ComboBox1", Store(Ext(A) / P));
                 }},
                {"Edit3",  // P = A ÷ t
                 [](Step &s) {
                     const double A = s.toBase("ComboBox2", s.parse("Edit1"));
                     const double t = s.toBase("ComboBox1", s.parse("Edit2"));
                     return Store(Ext(A) / t);
                 }},
            },
    };
    return table;
}

}  // namespace dialogs
