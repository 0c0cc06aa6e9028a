// Momentum of a body: p = m · V, in кг·м/с, кг and м/с. Each value is converted right after
// it is parsed.
#include "dialogs/tables.h"

namespace dialogs {

using namespace numbers;

const DialogSpec &TForm16() {
    static const DialogSpec table{
        .name = "Form16",
        .caption = "Импульс тела",
        .window = {1249, 231, 338, 276},
        .quantities =
            {
                // The momentum is read and written in кг·м/с, and its label says so.
                {"p", "Label1", "p = ", nullptr, "Edit1", UnitLabelSpec{"Label5", "кг*м/с"}},
                {"V", "Label2", "V = ", nullptr, "Edit2",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}}},
                {"m", "Label3", "m = ", nullptr, "Edit3",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}}},
            },
        .layout =
            {
                {"Label2", {48, 72, 26, 18}},
                {"Label1", {48, 32, 26, 18}},
                {"Label5", {216, 32, 40, 18}},
                {"Label3", {48, 112, 29, 18}},
                {"Edit2", {88, 72, 105, 26}, 0},
                {"ComboBox1", {216, 72, 57, 26}, 1},
                {"Button1", {48, 168, 153, 33}, 2},
                {"Button2", {232, 168, 41, 33}, 3},
                {"Edit1", {88, 32, 105, 26}, 4},
                {"Edit3", {88, 112, 113, 26}, 5},
                {"ComboBox2", {216, 112, 57, 26}, 6},
            },
        .steps =
            {
                {"Edit1",  // p = m × V
                 [](Step &s) {
                     const double V = s.toBase("ComboBox1", s.parse("Edit2"));
                     const double m = s.toBase("ComboBox2", s.parse("Edit3"));
                     return Store(Ext(m) * V);
                 }},
                {"Edit2",  // V = p ÷ m, in м/с, then in the box's unit
                 [](Step &s) {
                     const double p = s.parse("Edit1");
                     const double m = s.toBase("ComboBox2", s.parse("Edit3"));
                     return s.fromBase("ComboBox1", Store(Ext(p) / m));
                 }},
                {"Edit3",  // m = p ÷ V, in кг, then in the box's unit
                 [](Step &s) {
                     const double p = s.parse("Edit1");
                     const double V = s.toBase("ComboBox1", s.parse("Edit2"));
                     return s.fromBase("ComboBox2", Store(Ext(p) / V));
                 }},
            },
        .clearCaption = kCyrillicEs,
        .background = Background::ButtonHighlight,
    };
    return table;
}

}  // namespace dialogs
