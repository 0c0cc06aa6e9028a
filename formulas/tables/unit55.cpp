// Free fall from rest: h = g·t²/2, in м, м/с² and с, with g typed for the planet the body
// falls on. Each value is converted right after it is parsed.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes a dialog in which either height, gravity or fall time is worked out from the other
// two. The quantity rows name the keys, widgets and admissible ranges, the layout places those
// same widgets, and each step is a captureless function that reads two keys and returns the third
// value. Widget names and keys are plain strings shared between these parts, so a rename has to be
// made in the rows, the layout and the steps together.
const DialogTable &TForm55() {
    // Being a function-local static, the table is built on the first call and kept until the
    // program ends, so the returned reference stays valid.
    static const DialogTable table{
        .name = "Form55",
        .caption = "Свободное падение",
        .menuItem = {"N91", "Unit551", "Свободное падение"},
        .window = {650, 160, 330, 284},
        .formula = "h = g·t²/2",
        .quantities =
            {
                {"h",
                 "Высота падения",
                 {"Label1", "h = ", "Высота, с которой тело падает без начальной скорости"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "км"}},
                 NonNegative("Высота не может быть отрицательной.")},
                {"g",
                 "Ускорение свободного падения",
                 {"Label2", "g = ", "Ускорение свободного падения на планете, где падает тело"},
                 "Edit2",
                 UnitLabelSpec{"Label4", "м/с^2"},
                 Positive("Ускорение свободного падения должно быть больше нуля.")},
                {"t",
                 "Время падения",
                 {"Label3", "t = ", "Время падения"},
                 "Edit3",
                 UnitLabelSpec{"Label5", "с"},
                 Positive("Время падения должно быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(208, 64)},
                {"Label5", LabelAt(208, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"ComboBox1", {208, 24, 57, 26}, 3},
                {"Button1", {40, 152, 153, 41}, 4},
                {"Button2", {208, 152, 57, 41}, 5},
            },
        .steps =
            {
                {"h", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double g = in.given("g");
                     const double t = in.given("t");
                     // Ext on the first factor carries through the left-to-right product, so the
                     // division by 2.0 also works on the Ext value. With g = 9.8 and t = 2 the
                     // height is 19.6 м, which fromBase turns into 0.0196 for км.
                     return in.fromBase("h", Store(Ext(g) * t * t / 2.0));
                 }},
                {"t", "t = √(2·h/g)",
                 [](Inputs &in) {
                     const double h = in.given("h");
                     const double g = in.given("g");
                     // h = 20 and g = 10 give √4 = 2 с. A height of 0 is admissible as input but
                     // yields t = 0, which the Positive rule of t does not accept.
                     return Store(Sqrt(Ext(2.0) * h / g));
                 }},
                {"g", "g = 2·h/t²",
                 [](Inputs &in) {
                     const double h = in.given("h");
                     const double t = in.given("t");
                     // The square is bracketed so that the quotient is taken over t·t; h = 19.6
                     // and t = 2 give 39.2/4 = 9.8. The unit of g is a fixed label, so no fromBase
                     // is needed.
                     return Store(Ext(2.0) * h / (Ext(t) * t));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
