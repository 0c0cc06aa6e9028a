// Displacement without the time: s = (v² − v₀²)/(2·a), in м, м/с and м/с². The displacement,
// the speeds and the acceleration are projections on the axis, each of either sign. Each value
// is converted right after it is parsed.
//
// A speed solved for has two roots, ±√(…). The problem means the motion that takes the least
// time t = (v − v₀)/a > 0: the body turns back only where it must to make the displacement, and
// with s = 0 it has come back to its start. A motion that no time t ≥ 0 gives is refused.
#include "formulas/table.h"

namespace formulas {
namespace {

using namespace numbers;

constexpr const char *kNoSuchMotion =
    "Так тело двигаться не может: при таком ускорении его скорость не изменится так на этом "
    "перемещении.";

// The speeds v₀, v of a motion with acceleration a over the displacement s, which hold
// v² − v₀² = 2·a·s: refused where no time t ≥ 0 of the motion gives them.
void CheckMotion(double s, double v0, double a, double v) {
    // With a = 0 the motion is uniform: s = v₀·t.
    const bool possible = a == 0 ? v == v0 && (s == 0 || (s > 0) == (v0 > 0))
                                 : v == v0 ? s == 0 : (v > v0) == (a > 0);
    if (!possible) throw ENotPhysical(kNoSuchMotion);
}

enum class Root { Plus, Minus };

// The time t = (v − v₀)/a that the motion from v₀ to v takes, a ≠ 0.
double TimeTaken(double v0, double v, double a) { return (v - v0) / a; }

// Of the roots ±root of a speed, the one the problem means: of the two motions, one with each
// root, the one that takes the least time t > 0; with none, the one that takes none. With
// a = 0 the motion is uniform and the speed keeps its sign, the known speed's. `known` is the
// other speed, and the unknown one is the final speed where `finalUnknown`.
Root MeantRoot(double root, double a, double known, bool finalUnknown) {
    if (a == 0) return known < 0 ? Root::Minus : Root::Plus;
    const auto time = [&](double unknown) {
        return finalUnknown ? TimeTaken(known, unknown, a) : TimeTaken(unknown, known, a);
    };
    const double plus = time(root), minus = time(-root);
    if (plus > 0 && (minus <= 0 || plus <= minus)) return Root::Plus;
    if (minus > 0 || plus != 0) return Root::Minus;
    return Root::Plus;
}

// The square root of a speed's square, refused where the square is negative: the body turns
// back before it makes the displacement.
double SpeedRoot(Ext square) {
    if (square.value() < 0) throw ENotPhysical(kNoSuchMotion);
    return Store(Sqrt(square));
}

}  // namespace

const DialogTable &TForm54() {
    static const DialogTable table{
        .name = "Form54",
        .caption = "Перемещение без времени",
        .menuItem = {"N91", "Unit541", "Перемещение без времени"},
        .window = {650, 150, 330, 324},
        .formula = "s = (v² − v₀²)/(2·a)",
        .quantities =
            {
                {"s",
                 "Перемещение",
                 {"Label1", "s = ",
                  "Перемещение (проекция): со знаком минус, если тело сместилось против оси"},
                 "Edit1",
                 UnitBoxSpec{"ComboBox1", &LengthUnits, {"м", "км"}}},
                {{"v0", "v₀"},
                 "Начальная скорость",
                 {"Label2", "v₀ = ",
                  "Начальная скорость (проекция): со знаком минус, если тело движется против оси. "
                  "Из двух корней берётся скорость того движения, которое займёт меньше времени"},
                 "Edit2",
                 UnitBoxSpec{"ComboBox2", &SpeedUnits, {"м/с", "км/ч"}}},
                {"a",
                 "Ускорение",
                 {"Label3", "a = ",
                  "Ускорение (проекция): со знаком минус, если оно направлено против оси"},
                 "Edit3",
                 UnitLabelSpec{"Label5", "м/с^2"}},
                {"v",
                 "Конечная скорость",
                 {"Label4", "v = ",
                  "Конечная скорость (проекция): со знаком минус, если тело движется против оси. "
                  "Из двух корней берётся скорость того движения, которое займёт меньше "
                  "времени: тело поворачивает назад, только если иначе не совершит "
                  "перемещения, а при s = 0 оно вернулось в начальную точку"},
                 "Edit4",
                 UnitBoxSpec{"ComboBox3", &SpeedUnits, {"м/с", "км/ч"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(40, 24)},
                {"Label2", LabelAt(40, 64)},
                {"Label3", LabelAt(40, 104)},
                {"Label4", LabelAt(40, 144)},
                {"Label5", LabelAt(208, 104)},
                {"Edit1", {104, 24, 89, 26}, 0},
                {"Edit2", {104, 64, 89, 26}, 1},
                {"Edit3", {104, 104, 89, 26}, 2},
                {"Edit4", {104, 144, 89, 26}, 3},
                {"ComboBox1", {208, 24, 57, 26}, 4},
                {"ComboBox2", {208, 64, 57, 26}, 5},
                {"ComboBox3", {208, 144, 57, 26}, 6},
                {"Button1", {40, 192, 153, 41}, 7},
                {"Button2", {208, 192, 57, 41}, 8},
            },
        .steps =
            {
                {"s", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double v0 = in.given("v0");
                     const double a = in.given("a");
                     const double v = in.given("v");
                     const double s = Store((Ext(v) * v - Ext(v0) * v0) / (Ext(2.0) * a));
                     CheckMotion(s, v0, a, v);
                     return in.fromBase("s", s);
                 }},
                {"v", "v = √(v₀² + 2·a·s)",
                 [](Inputs &in) {
                     const double s = in.given("s");
                     const double v0 = in.given("v0");
                     const double a = in.given("a");
                     const double root = SpeedRoot(Ext(v0) * v0 + Ext(2.0) * a * s);
                     double v = root;
                     if (MeantRoot(root, a, v0, true) == Root::Minus) {
                         in.solvedBy("v = −√(v₀² + 2·a·s)");
                         v = -root;
                     }
                     CheckMotion(s, v0, a, v);
                     return in.fromBase("v", v);
                 },
                 {"v² = v₀² + 2·a·s"}},
                {"v0", "v₀ = √(v² − 2·a·s)",
                 [](Inputs &in) {
                     const double s = in.given("s");
                     const double a = in.given("a");
                     const double v = in.given("v");
                     const double root = SpeedRoot(Ext(v) * v - Ext(2.0) * a * s);
                     double v0 = root;
                     if (MeantRoot(root, a, v, false) == Root::Minus) {
                         in.solvedBy("v₀ = −√(v² − 2·a·s)");
                         v0 = -root;
                     }
                     CheckMotion(s, v0, a, v);
                     return in.fromBase("v0", v0);
                 },
                 {"v₀² = v² − 2·a·s"}},
                {"a", "a = (v² − v₀²)/(2·s)",
                 [](Inputs &in) {
                     const double s = in.given("s");
                     const double v0 = in.given("v0");
                     const double v = in.given("v");
                     const double a = Store((Ext(v) * v - Ext(v0) * v0) / (Ext(2.0) * s));
                     CheckMotion(s, v0, a, v);
                     return a;
                 }},
            },
    };
    return table;
}

}  // namespace formulas
