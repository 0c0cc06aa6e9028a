// Centripetal acceleration: a = v² ÷ r, in м/с², м/с and м. Each value is converted right
// after it is parsed; the speed step takes the square root in working units.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

const DialogSpec &TForm15() {
    static const DialogSpec table{
        .name = "Form15",
        .caption = "Центростремительное ускорение",
        .window = {1222, 141, 335, 242},
        .quantities =
            {
                {"a", "Label1", "a = ", nullptr, "Edit1", UnitLabelSpec{"Label4", "м/с^2"}},
                {"v", "Label2", "v = ", nullptr, "Edit2",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}}},
                {"r", "Label3", "r = ", nullptr, "Edit3",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"мм", "см", "м", "дм", "км"}}},
            },
        .layout =
            {
                {"Label1", {71, 32, 25, 18}},
                {"Label2", {71, 72, 26, 18}},
                {"Label3", {71, 112, 23, 18}},
                {"Label4", {207, 32, 40, 18}},
                {"Edit1", {111, 32, 81, 26}, 0},
                {"Edit2", {111, 72, 81, 26}, 1},
                {"Edit3", {111, 112, 81, 26}, 2},
                {"Button1", {89, 152, 105, 33}, 3},
                {"Button2", {217, 152, 41, 33}, 4},
                {"ComboBox1", {207, 72, 57, 26}, 5},
                {"ComboBox2", {206, 112, 58, 26}, 6},
            },
        .steps =
            {
                {"Edit1",  // a = (v × v) ÷ r
                 [](Step &s) {
                     const double v = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double r = s.toBase("ComboBox2", s.parse("Edit3"));
                     return Store(Ext(v) * v / r);
                 }},
                {"Edit2",  // v = √(a × r), in м/с, then in the box's unit
                 [](Step &s) {
                     const double a = s.parse("Edit1");
                     const double r = s.toBase("ComboBox2", s.parse("Edit3"));
                     return s.fromBase("ComboBox1", Store(Sqrt(Ext(a) * r)));
                 }},
                {"Edit3",  // r = (v × v) ÷ a, in м, then in the box's unit
                 [](Step &s) {
                     const double a = s.parse("Edit1");
                     const double v = s.toBase("ComboBox1", s.parse("Edit2"));
                     return s.fromBase("ComboBox2", Store(Ext(v) * v / a));
                 }},
            },
    };
    return table;
}

}  // namespace dialogs
