// Work of electric current: A = U · I · t, in В, А, сек and Дж. Each value is converted
// right after it is parsed.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

const DialogSpec &TForm11() {
    static const DialogSpec table{
        .name = "Form11",
        .caption = "Работа электрического тока",
        .window = {1210, 128, 328, 303},
        .quantities =
            {
                {"U", "Label1", "U = ", "Напряжение", "Edit1",
                 UnitBoxSpec{"ComboBox1", &VoltageUnits, {"В", "кВ", "МВ", "ГВ"}}},
                {"I", "Label2", "I  = ", "Сила тока", "Edit2",
                 UnitBoxSpec{"ComboBox2", &CurrentUnits, {"А", "кА", "МА", "ГА"}}},
                {"t", "Label3", "t  = ", "Время", "Edit3",
                 UnitBoxSpec{"ComboBox3", &TimeUnits, {"сек", "мин", "ч"}}},
                {"A", "Label7", "А =", nullptr, "Edit4", UnitLabelSpec{"Label8", "Дж"}},
            },
        .layout =
            {
                {"Label1", {64, 27, 28, 18}},
                {"Label2", {64, 67, 25, 18}},
                {"Label3", {64, 107, 26, 18}},
                {"Label7", {64, 147, 22, 18}},
                {"Label8", {208, 147, 21, 18}},
                {"Edit1", {104, 27, 73, 26}, 0},
                {"Edit2", {104, 67, 73, 26}, 1},
                {"Edit3", {104, 107, 73, 26}, 2},
                {"Button1", {64, 184, 129, 41}, 3},
                {"Edit4", {104, 147, 81, 26}, 4},
                {"ComboBox1", {200, 27, 57, 26}, 5},
                {"ComboBox2", {200, 67, 57, 26}, 6},
                {"ComboBox3", {200, 107, 57, 26}, 7},
                {"Button2", {216, 184, 41, 41}, 8},
            },
        .steps =
            {
                {"Edit1",  // U = A ÷ (I × t), in В, then in the box's unit
                 [](Step &s) {
                     const double I = s.toBase("ComboBox2", s.parse("Edit2"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit3"));
                     const double A = s.parse("Edit4");
                     return s.fromBase("ComboBox1", Store(Ext(A) / (Ext(I) * t)));
                 }},
                {"Edit2",  // I = A ÷ (U × t), in А, then in the box's unit
                 [](Step &s) {
                     const double U = s.toBase("ComboBox1", s.parse("Edit1"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit3"));
                     const double A = s.parse("Edit4");
                     return s.fromBase("ComboBox2", Store(Ext(A) / (Ext(U) * t)));
                 }},
                {"Edit3",  // t = A ÷ (U × I), in сек, then in the box's unit
                 [](Step &s) {
                     const double U = s.toBase("ComboBox1", s.parse("Edit1"));
                     const double I = s.toBase("ComboBox2", s.parse("Edit2"));
                     const double A = s.parse("Edit4");
                     return s.fromBase("ComboBox3", Store(Ext(A) / (Ext(U) * I)));
                 }},
                {"Edit4",  // A = (U × I) × t
                 [](Step &s) {
                     const double U = s.toBase("ComboBox1", s.parse("Edit1"));
                     const double I = s.toBase("ComboBox2", s.parse("Edit2"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit3"));
                     return Store(Ext(U) * I * t);
                 }},
            },
    };
    return table;
}

}  // namespace dialogs
