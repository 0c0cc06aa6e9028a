// Newton's second law: a = F ÷ m, in м/с², Н and кг. Each value is converted right after
// it is parsed.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

const DialogSpec &TForm14() {
    static const DialogSpec table{
        .name = "Form14",
        .caption = "Второй закон Ньютона",
        .window = {1236, 157, 302, 258},
        .quantities =
            {
                {"a", "Label1", "a = ", nullptr, "Edit1", UnitLabelSpec{"Label4", "м/с^2"}},
                // The kilonewton is "КН", with a capital К.
                {"F", "Label2", "F = ", nullptr, "Edit2",
                 UnitBoxSpec{"ComboBox1", &ForceUnits, {"Н", "КН", "МН"}}},
                {"m", "Label3", "m = ", nullptr, "Edit3",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}}},
            },
        .layout =
            {
                {"Label1", {24, 32, 25, 18}},
                {"Label2", {24, 72, 26, 18}},
                {"Label3", {24, 112, 29, 18}},
                {"Label4", {208, 32, 40, 18}},
                {"Edit1", {72, 32, 113, 26}, 0},
                {"Edit2", {72, 72, 113, 26}, 1},
                {"Edit3", {72, 112, 113, 26}, 2},
                {"ComboBox1", {208, 72, 49, 26}, 3},
                {"ComboBox2", {208, 112, 49, 26}, 4},
                {"Button1", {65, 152, 113, 33}, 5},
                {"Button2", {193, 152, 41, 33}, 6},
            },
        .steps =
            {
                {"Edit1",  // a = F ÷ m
                 [](Step &s) {
                     const double F = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double m = s.toBase("ComboBox2", s.parse("Edit3"));
                     return Store(Ext(F) / m);
                 }},
                {"Edit2",  // F = a × m, in Н, then in the box's unit
                 [](Step &s) {
                     const double a = s.parse("Edit1");
                     const double m = s.toBase("ComboBox2", s.parse("Edit3"));
                     return s.fromBase("ComboBox1", Store(Ext(a) * m));
                 }},
                {"Edit3",  // m = F ÷ a, in кг, then in the box's unit
                 [](Step &s) {
                     const double a = s.parse("Edit1");
                     const double F = s.toBase("ComboBox1", s.parse("Edit2"));
                     return s.fromBase("ComboBox2", Store(Ext(F) / a));
                 }},
            },
        .clearCaption = kCyrillicEs,
    };
    return table;
}

}  // namespace dialogs
