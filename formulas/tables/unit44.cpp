// The heat balance: c₁·m₁·(t₁ − θ) = c₂·m₂·(θ − t₂), in Дж/(кг·°С), кг and °С, where θ is the
// temperature the two bodies come to. Each value is converted right after it is parsed. The
// common temperature lies between the two bodies' own: a step that reads it refuses one
// outside; the steps that compute a temperature always give one inside.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

namespace {

// Heat capacities and masses have to be above zero because their products are divisors in the
// steps below. That also keeps c₁·m₁ + c₂·m₂ above zero, so the step for θ needs no check of its
// own.
const PhysicalRange kHeatCapacity = Positive("Удельная теплоёмкость должна быть больше нуля.");
const PhysicalRange kMass = Positive("Масса должна быть больше нуля.");
// Temperatures stay in °С throughout. The balance depends on differences, and θ is a weighted
// mean, so moving the zero point of the scale would change nothing but the limit. That is why the
// bound is a negative number and why NonNegative would not do here.
const PhysicalRange kTemperature{
    -273.15, false, "Температура не может быть ниже абсолютного нуля (−273,15 °С).", {}, nullptr};

// One body gives off the heat the other takes in, so θ lies strictly between t₁ and t₂,
// unless all three are the same (the balance then says nothing, 0/0).
void RequireBetween(double t1, double theta, double t2) {
    // The two halves cover a hotter first body and a hotter second one: 80, 30, 20 and 20, 30, 80
    // both pass. The comparisons are strict, as θ equal to just one of the temperatures would mean
    // that one body changed its temperature and the other did not. For 80, 80, 20 the step for c₁
    // would divide by zero, and for 80, 20, 20 it would give a capacity of 0.
    if ((t1 < theta && theta < t2) || (t2 < theta && theta < t1)) return;
    // Three equal temperatures are let through, so the caller goes on to its 0/0. Equal starting
    // temperatures with another θ, such as 50, 60, 50, match neither test and are refused.
    if (t1 == theta && theta == t2) return;
    throw ENotPhysical("Общая температура должна лежать между t₁ и t₂.");
}

}  // namespace

// Describes the heat balance dialog and solves it for each of its seven quantities. The steps fall
// into two kinds. Those for a capacity or a mass divide by a difference of temperatures, so they
// call RequireBetween first; those for a temperature divide by products of capacities and masses
// and need no such call. Masses have unit boxes and go back through fromBase, while capacities and
// temperatures have fixed unit labels and are returned as they are.
const DialogTable &TForm44() {
    static const DialogTable table{
        .name = "Form44",
        .caption = "Уравнение теплового баланса",
        .menuItem = {"A1", "Unit441", "Уравнение теплового баланса"},
        .window = {600, 100, 360, 416},
        .formula = "c₁·m₁·(t₁ − θ) = c₂·m₂·(θ − t₂)",
        // The common temperature stands between the two bodies' rows, as it lies between
        // their temperatures.
        .quantities =
            {
                {{"c1", "c₁"},
                 "Удельная теплоёмкость первого тела",
                 {"Label1", "c₁ = ", "Удельная теплоёмкость первого тела"},
                 "Edit1",
                 UnitLabelSpec{"Label8", "Дж/(кг*°С)"},
                 kHeatCapacity},
                {{"m1", "m₁"},
                 "Масса первого тела",
                 {"Label2", "m₁ = ", "Масса первого тела"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox1", &MassUnits, {"г", "кг", "т"}},
                 kMass},
                {{"t1", "t₁"},
                 "Начальная температура первого тела",
                 {"Label3", "t₁ = ", "Начальная температура первого тела"},
                 "Edit3",
                 UnitLabelSpec{"Label9", "°С"},
                 kTemperature},
                {"θ",
                 "Общая температура после теплообмена",
                 {"Label4", "θ = ", "Общая температура после теплообмена"},
                 "Edit4",
                 UnitLabelSpec{"Label10", "°С"},
                 kTemperature},
                {{"c2", "c₂"},
                 "Удельная теплоёмкость второго тела",
                 {"Label5", "c₂ = ", "Удельная теплоёмкость второго тела"},
                 "Edit5",
                 UnitLabelSpec{"Label11", "Дж/(кг*°С)"},
                 kHeatCapacity},
                {{"m2", "m₂"},
                 "Масса второго тела",
                 {"Label6", "m₂ = ", "Масса второго тела"},
                 "Edit6",
                 UnitBoxSpec{"ComboBox2", &MassUnits, {"г", "кг", "т"}},
                 kMass},
                {{"t2", "t₂"},
                 "Начальная температура второго тела",
                 {"Label7", "t₂ = ", "Начальная температура второго тела"},
                 "Edit7",
                 UnitLabelSpec{"Label12", "°С"},
                 kTemperature},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 64)},
                {"Label3", LabelAt(56, 104)},
                {"Label4", LabelAt(56, 144)},
                {"Label5", LabelAt(56, 184)},
                {"Label6", LabelAt(56, 224)},
                {"Label7", LabelAt(56, 264)},
                {"Label8", LabelAt(200, 24)},
                {"Label9", LabelAt(200, 104)},
                {"Label10", LabelAt(200, 144)},
                {"Label11", LabelAt(200, 184)},
                {"Label12", LabelAt(200, 264)},
                {"Edit1", {104, 24, 81, 26}, 0},
                {"Edit2", {104, 64, 81, 26}, 1},
                {"Edit3", {104, 104, 81, 26}, 2},
                {"Edit4", {104, 144, 81, 26}, 3},
                {"Edit5", {104, 184, 81, 26}, 4},
                {"Edit6", {104, 224, 81, 26}, 5},
                {"Edit7", {104, 264, 81, 26}, 6},
                {"ComboBox1", {200, 64, 57, 26}, 7},
                {"ComboBox2", {200, 224, 57, 26}, 8},
                {"Button1", {56, 312, 129, 41}, 9},
                {"Button2", {200, 312, 57, 41}, 10},
            },
        .steps =
            {
                {"c1", "c₁ = c₂·m₂·(θ − t₂)/(m₁·(t₁ − θ))",
                 [](Inputs &in) {
                     // All six known values are read, in the order of the rows, before the
                     // temperatures are compared, so a check that spans three rows runs on values
                     // already converted.
                     const double m1 = in.given("m1");
                     const double t1 = in.given("t1");
                     const double theta = in.given("θ");
                     const double c2 = in.given("c2");
                     const double m2 = in.given("m2");
                     const double t2 = in.given("t2");
                     // Has to come before the division: it rules out t₁ = θ with a different t₂,
                     // which would make the divisor zero, and a θ outside the two temperatures,
                     // which would make the capacity negative.
                     RequireBetween(t1, theta, t2);
                     // Each difference has its own Ext, as a bare theta - t2 would be taken in
                     // double before it joined the product. With c₂ = 4200, m₂ = 1, θ = 30, t₂ =
                     // 20, m₁ = 2 and t₁ = 80 it is 42000 / (2 · 50) = 420. If the first body is
                     // the colder one, both differences are negative and the signs cancel.
                     return Store(Ext(c2) * m2 * (Ext(theta) - t2) / (Ext(m1) * (Ext(t1) - theta)));
                 }},
                {"m1", "m₁ = c₂·m₂·(θ − t₂)/(c₁·(t₁ − θ))",
                 [](Inputs &in) {
                     const double c1 = in.given("c1");
                     const double t1 = in.given("t1");
                     const double theta = in.given("θ");
                     const double c2 = in.given("c2");
                     const double m2 = in.given("m2");
                     const double t2 = in.given("t2");
                     RequireBetween(t1, theta, t2);
                     // With the same numbers, 42000 / (420 · 50) = 2 кг. Unlike the capacity, a
                     // mass has a box of units, so the result has to be converted from кг before
                     // it is returned.
                     return in.fromBase(
                         "m1", Store(Ext(c2) * m2 * (Ext(theta) - t2) / (Ext(c1) * (Ext(t1) - theta))));
                 }},
                {"t1", "t₁ = θ + c₂·m₂·(θ − t₂)/(c₁·m₁)",
                 [](Inputs &in) {
                     const double c1 = in.given("c1");
                     const double m1 = in.given("m1");
                     const double theta = in.given("θ");
                     const double c2 = in.given("c2");
                     const double m2 = in.given("m2");
                     const double t2 = in.given("t2");
                     // The quotient has the sign of θ − t₂, as the capacities and masses are above
                     // zero. So t₁ lands on the far side of θ from t₂, or on θ itself when θ = t₂,
                     // and the between rule holds by itself: 30 + 42000 / 840 = 80.
                     return Store(Ext(theta) + Ext(c2) * m2 * (Ext(theta) - t2) / (Ext(c1) * m1));
                 }},
                {"θ", "θ = (c₁·m₁·t₁ + c₂·m₂·t₂)/(c₁·m₁ + c₂·m₂)",
                 [](Inputs &in) {
                     const double c1 = in.given("c1");
                     const double m1 = in.given("m1");
                     const double t1 = in.given("t1");
                     const double c2 = in.given("c2");
                     const double m2 = in.given("m2");
                     const double t2 = in.given("t2");
                     // A mean of t₁ and t₂ weighted by c·m, hence between them: (840 · 80 + 4200 ·
                     // 20) / (840 + 4200) = 151200 / 5040 = 30. Both products on each side of the
                     // division start with an Ext, so the sums are Ext sums too.
                     return Store((Ext(c1) * m1 * t1 + Ext(c2) * m2 * t2) /
                                  (Ext(c1) * m1 + Ext(c2) * m2));
                 }},
                {"c2", "c₂ = c₁·m₁·(t₁ − θ)/(m₂·(θ − t₂))",
                 [](Inputs &in) {
                     const double c1 = in.given("c1");
                     const double m1 = in.given("m1");
                     const double t1 = in.given("t1");
                     const double theta = in.given("θ");
                     const double m2 = in.given("m2");
                     const double t2 = in.given("t2");
                     // The divisor is now θ − t₂, so the case to keep out is θ = t₂ with a
                     // different t₁; the same strict test covers it.
                     RequireBetween(t1, theta, t2);
                     // The step for c₁ with the bodies exchanged and both differences turned
                     // round, so the quotient stays positive: 840 · 50 / (1 · 10) = 4200.
                     return Store(Ext(c1) * m1 * (Ext(t1) - theta) / (Ext(m2) * (Ext(theta) - t2)));
                 }},
                {"m2", "m₂ = c₁·m₁·(t₁ − θ)/(c₂·(θ − t₂))",
                 [](Inputs &in) {
                     const double c1 = in.given("c1");
                     const double m1 = in.given("m1");
                     const double t1 = in.given("t1");
                     const double theta = in.given("θ");
                     const double c2 = in.given("c2");
                     const double t2 = in.given("t2");
                     RequireBetween(t1, theta, t2);
                     // Gives кг before the conversion: 840 · 50 / (4200 · 10) = 1.
                     return in.fromBase(
                         "m2", Store(Ext(c1) * m1 * (Ext(t1) - theta) / (Ext(c2) * (Ext(theta) - t2))));
                 }},
                {"t2", "t₂ = θ − c₁·m₁·(t₁ − θ)/(c₂·m₂)",
                 [](Inputs &in) {
                     const double c1 = in.given("c1");
                     const double m1 = in.given("m1");
                     const double t1 = in.given("t1");
                     const double theta = in.given("θ");
                     const double c2 = in.given("c2");
                     const double m2 = in.given("m2");
                     // The minus mirrors the plus in the step for t₁: a first body hotter than θ
                     // puts t₂ below θ, a colder one puts it above. Here 30 − 42000 / 4200 = 20.
                     return Store(Ext(theta) - Ext(c1) * m1 * (Ext(t1) - theta) / (Ext(c2) * m2));
                 }},
            },
    };
    return table;
}

}  // namespace formulas
