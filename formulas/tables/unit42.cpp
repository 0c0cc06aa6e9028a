// Average speed over two stretches: vср = (s₁ + s₂)/(t₁ + t₂), in м/с, м and с. Each value
// is converted right after it is parsed. Paths and times are never negative, and the whole
// trip takes a time above zero: a step that would divide by a total time of zero, or leave
// the pupil one, refuses it in words.
#include "formulas/table.h"
#include "formulas/tables/mechanics_ranges.h"

namespace formulas {

using namespace numbers;

namespace {

// Shared by both time rows. It lets a single stretch take zero time, since only the sum has to be
// above zero; TotalTime sees to that. The table reads this constant when TForm42 first runs, so it
// has to be initialised by then.
const PhysicalRange kTimeRange = NonNegative("Время не может быть отрицательным.");

// The time of the whole trip, or the refusal of a trip that takes none.
Ext TotalTime(Ext total) {
    // The sum is compared with zero exactly. Zero is the one value to catch for a sum of two
    // entered times, as kTimeRange already rules out negative ones. The value passes through
    // unchanged, so the call can stand inside a formula, and the throw comes before the caller
    // divides by it or subtracts from it.
    if (total.value() == 0) throw ENotPhysical("Общее время движения должно быть больше нуля.");
    return total;
}

}  // namespace

// Describes the average speed dialog and solves it for each of its five quantities. Where a row
// has a pair of names, the steps use the first, such as "vsr", as the key, while the second is the
// form written in the formulas. All five steps pass the time of the whole trip through TotalTime,
// whether they add it up from t₁ and t₂ or get it from the path and the speed.
const DialogTable &TForm42() {
    static const DialogTable table{
        .name = "Form42",
        .caption = "Средняя скорость",
        .menuItem = {"N71", "Unit421", "Средняя скорость"},
        .window = {620, 230, 340, 340},
        .formula = "vср = (s₁ + s₂)/(t₁ + t₂)",
        .quantities =
            {
                {{"vsr", "vср"},
                 "Средняя скорость",
                 {"Label1", "vср = ", "Средняя скорость на всём пути"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &SpeedUnits, {"м/с", "км/ч"}},
                 NonNegative("Средняя скорость не может быть отрицательной.")},
                {{"s1", "s₁"},
                 "Первый участок пути",
                 {"Label2", "s₁ = ", "Первый участок пути"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &LengthUnits, {"м", "км"}},
                 kPathRange},
                {{"s2", "s₂"},
                 "Второй участок пути",
                 {"Label3", "s₂ = ", "Второй участок пути"},
                 "Edit3",
                 UnitBoxSpec{"ComboBox3", &LengthUnits, {"м", "км"}},
                 kPathRange},
                {{"t1", "t₁"},
                 "Время на первом участке",
                 {"Label4", "t₁ = ", "Время движения на первом участке"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox4", &ShortTimeUnits, {"с", "мин", "ч"}},
                 kTimeRange},
                {{"t2", "t₂"},
                 "Время на втором участке",
                 {"Label5", "t₂ = ", "Время движения на втором участке"},
                 "Edit5",
                 UnitBoxSpec{"ComboBox5", &ShortTimeUnits, {"с", "мин", "ч"}},
                 kTimeRange},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(40, 144)},
                {"Label5", LabelAt(40, 184)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"Edit4", {104, 144, 89, 26}, 3},
                {"Edit5", {104, 184, 89, 26}, 4},
                {"ComboBox1", {208, 24, 73, 26}, 5},
                {"ComboBox2", {208, 64, 73, 26}, 6},
                {"ComboBox3", {208, 104, 73, 26}, 7},
                {"ComboBox4", {208, 144, 73, 26}, 8},
                {"ComboBox5", {208, 184, 73, 26}, 9},
                {"Button1", {40, 232, 153, 41}, 10},
                {"Button2", {208, 232, 73, 41}, 11},
            },
        .steps =
            {
                {"vsr", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double s1 = in.given("s1");
                     const double s2 = in.given("s2");
                     const double t1 = in.given("t1");
                     const double t2 = in.given("t2");
                     // This is the whole path over the whole time, not the mean of two speeds: 100
                     // м in 10 с and 100 м in 40 с give 200 / 50 = 4 м/с, though the speeds are 10
                     // and 2.5. Each sum has its own Ext, or it would be added in double before
                     // the division.
                     return in.fromBase("vsr", Store((Ext(s1) + s2) / TotalTime(Ext(t1) + t2)));
                 }},
                {"s1", "s₁ = vср·(t₁ + t₂) − s₂",
                 [](Inputs &in) {
                     const double v = in.given("vsr");
                     const double s2 = in.given("s2");
                     const double t1 = in.given("t1");
                     const double t2 = in.given("t2");
                     // No division happens here, yet the total time is still checked: with zero
                     // time the formula would turn into −s₂. With v = 4, times 10 and 40 and s₂ =
                     // 100 it gives 4 · 50 − 100 = 100.
                     return in.fromBase("s1", Store(Ext(v) * TotalTime(Ext(t1) + t2) - s2));
                 }},
                {"s2", "s₂ = vср·(t₁ + t₂) − s₁",
                 [](Inputs &in) {
                     const double v = in.given("vsr");
                     const double s1 = in.given("s1");
                     const double t1 = in.given("t1");
                     const double t2 = in.given("t2");
                     // The mirror of the step for s₁. A given stretch longer than v·(t₁ + t₂)
                     // makes the difference negative: 4 · 50 − 250 = −50. The lambda does not test
                     // the sign; the limit for a path is kPathRange, set on the row.
                     return in.fromBase("s2", Store(Ext(v) * TotalTime(Ext(t1) + t2) - s1));
                 }},
                {"t1", "t₁ = (s₁ + s₂)/vср − t₂",
                 [](Inputs &in) {
                     const double v = in.given("vsr");
                     const double s1 = in.given("s1");
                     const double s2 = in.given("s2");
                     const double t2 = in.given("t2");
                     // Here the total time is a result, and it is checked before t₂ is taken off.
                     // Two zero paths at a speed above zero give a total of 0 and are refused in
                     // words, instead of leaving −t₂. Otherwise 200 / 4 − 40 = 10. The division by
                     // v runs before TotalTime is called, so the check covers the quotient and not
                     // v.
                     return in.fromBase("t1", Store(TotalTime((Ext(s1) + s2) / v) - t2));
                 }},
                {"t2", "t₂ = (s₁ + s₂)/vср − t₁",
                 [](Inputs &in) {
                     const double v = in.given("vsr");
                     const double s1 = in.given("s1");
                     const double s2 = in.given("s2");
                     const double t1 = in.given("t1");
                     // The same total as in the step for t₁, less the other time: 200 / 4 − 10 =
                     // 40.
                     return in.fromBase("t2", Store(TotalTime((Ext(s1) + s2) / v) - t1));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
