// Acceleration in straight-line motion: a = (V − V0) ÷ t, in м/с², м/с and с. Each value is
// converted right after it is parsed, each speed with its own row's box.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

const DialogSpec &TForm13() {
    static const DialogSpec table{
        .name = "Form13",
        .caption = "Ускорение",
        .window = {910, 259, 335, 281},
        .quantities =
            {
                {"a", "Label1", "a = ", nullptr, "Edit1", UnitLabelSpec{"Label5", "м/с^2"}},
                {"V", "Label2", "V = ", nullptr, "Edit2",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}}},
                {"V0", "Label3", "Vo = ", nullptr, "Edit3",
                 UnitBoxSpec{"ComboBox2", &SpeedUnits, {"м/с", "км/ч"}}},
                {"t", "Label4", "t = ", nullptr, "Edit4",
                 UnitBoxSpec{"ComboBox3", &ShortTimeUnits, {"с", "мин", "ч"}, BoxStyle::FixedList}},
            },
        .layout =
            {
                {"Label1", {48, 32, 25, 18}},
                {"Label2", {48, 64, 26, 18}},
                {"Label3", {48, 96, 34, 18}},
                {"Label4", {48, 128, 22, 18}},
                {"Label5", {216, 32, 40, 18}},
                {"Button1", {48, 168, 153, 33}, 0},
                {"Button2", {232, 168, 41, 33}, 1},
                {"Edit1", {88, 32, 105, 26}, 2},
                {"Edit2", {88, 64, 105, 26}, 3},
                {"Edit3", {88, 96, 105, 26}, 4},
                {"Edit4", {88, 128, 105, 26}, 5},
                {"ComboBox1", {216, 64, 57, 26}, 6},
                {"ComboBox2", {216, 96, 57, 26}, 7},
                {"ComboBox3", {216, 128, 57, 26}, 8},
            },
        .steps =
            {
                {"Edit1",  // a = (V − V0) ÷ t
                 [](Step &s) {
                     const double V = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double V0 = s.toBase("ComboBox2", s.parse("Edit3"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit4"));
                     return Store((Ext(V) - V0) / t);
                 }},
                {"Edit2",  // V = (a × t) + V0, in м/с, then in V's box's unit
                 [](Step &s) {
                     const double a = s.parse("Edit1");
                     const double V0 = s.toBase("ComboBox2", s.parse("Edit3"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit4"));
                     return s.fromBase("ComboBox1", Store(Ext(a) * t + V0));
                 }},
                {"Edit3",  // V0 = V − (a × t), in м/с, then in V0's box's unit
                 [](Step &s) {
                     const double a = s.parse("Edit1");
                     const double V = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double t = s.toBase("ComboBox3", s.parse("Edit4"));
                     return s.fromBase("ComboBox2", Store(Ext(V) - Ext(a) * t));
                 }},
                {"Edit4",  // t = (V − V0) ÷ a, in с, then in the box's unit
                 [](Step &s) {
                     const double a = s.parse("Edit1");
                     const double V = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double V0 = s.toBase("ComboBox2", s.parse("Edit3"));
                     return s.fromBase("ComboBox3", Store((Ext(V) - V0) / a));
                 }},
            },
        .clearCaption = kCyrillicEs,
    };
    return table;
}

}  // namespace dialogs
