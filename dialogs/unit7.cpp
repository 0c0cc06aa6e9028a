// Electric voltage: U = A ÷ q, in Дж, Кл and В.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

// Defines a form relating energy, charge and voltage, with one step per field that computes it
// from the other two. Energy alone has a selectable unit: the steps that read it convert it to Дж
// inside the final expression, after both fields are parsed, and the step that produces it
// converts the finished product back. The table is created once and handed out by const reference.
const DialogSpec &TForm7() {
    static const DialogSpec table{
        .name = "Form7",
        .caption = "Электрическое напряжение",
        .window = {1226, 194, 302, 233},
        .quantities =
            {
                {"A", "Label1", "A = ", "Работа тока", "Edit1",
                 UnitBoxSpec{"ComboBox1", &EnergyUnits, {"кДж", "МДж", "ГДж", "Дж"}}},
                {"q", "Label2", "q = ", "Электрический заряд", "Edit2", UnitLabelSpec{"Label4", "Кл"}},
                {"U", "Label5", "U =", "Напряжения", "Edit3", UnitLabelSpec{"Label6", "В"}},
            },
        .layout =
            {
                {"Label1", {49, 29, 25, 18}},
                {"Label2", {49, 61, 26, 18}},
                {"Label4", {193, 61, 19, 18}},
                {"Label5", {49, 93, 24, 18}},
                {"Label6", {201, 93, 11, 18}},
                {"Edit1", {89, 29, 81, 26}, 0},
                {"Edit2", {89, 61, 81, 26}, 1},
                {"Button1", {48, 128, 121, 41}, 2},
                {"Edit3", {89, 93, 81, 26}, 3},
                {"ComboBox1", {185, 29, 57, 26}, 4},
                {"Button2", {192, 128, 49, 41}, 5},
            },
        .steps =
            {
                {"Edit1",  // A = U × q, in Дж, then in the box's unit
                 [](Step &s) {
                     const double q = s.parse("Edit2");
                     const double U = s.parse("Edit3");
                     // The product of В and Кл is in Дж whatever the box shows, so it is converted
                     // last: 220 × 10 = 2200, shown as 2.2 for кДж.
                     return s.fromBase("ComboBox1", Store(Ext(U) * q));
                 }},
                {"Edit2",  // q = A′ ÷ U
                 [](Step &s) {
                     const double A = s.parse("Edit1");
                     const double U = s.parse("Edit3");
                     return Store(Ext(s.toBase("ComboBox1", A)) / U);
                 }},
                {"Edit3",  // U = A′ ÷ q
                 [](Step &s) {
                     const double A = s.parse("Edit1");
                     const double q = s.parse("Edit2");
                     // A is brought to Дж before the division so that the result is in В: 2 кДж
                     // over 10 Кл is 2000 ÷ 10 = 200.
                     return Store(Ext(s.toBase("ComboBox1", A)) / q);
                 }},
            },
    };
    return table;
}

}  // namespace dialogs
