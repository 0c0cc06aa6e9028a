// Relative humidity of air: φ = ρ/ρ₀·100 %, in %, with the density of the water vapour in
// the air, ρ, and of saturated vapour at the same temperature, ρ₀, in г/м³ as the tables give
// them. Each value is read as it is typed. Air holds no more vapour than saturates it.
#include "formulas/table.h"

namespace formulas {

using namespace numbers;

// Describes one dialog that relates a humidity in percent to two vapour densities, with a step for
// solving each from the other two. The units are fixed labels, not boxes, so the steps return what
// they compute directly, without in.fromBase. The limit that the vapour cannot be denser than
// saturated vapour is kept in two ways: by an explicit comparison where both densities are known,
// and by the percent range where the humidity is.
const DialogTable &TForm51() {
    // One table serves the whole run: the first call builds it and later calls return a reference
    // to it.
    static const DialogTable table{
        .name = "Form51",
        .caption = "Относительная влажность воздуха",
        .menuItem = {"A1", "Unit511", "Относительная влажность воздуха"},
        .window = {600, 200, 390, 260},
        .formula = "φ = ρ/ρ₀·100 %",
        .quantities =
            {
                {"φ",
                 "Относительная влажность воздуха",
                 {"Label1", "φ = ", "Относительная влажность воздуха"},
                 "Edit1",
                 UnitLabelSpec{"Label4", "%"},
                 Percent("Относительная влажность не может быть отрицательной.",
                         "Относительная влажность не может быть больше 100 %.")},
                {"ρ",
                 "Плотность водяного пара в воздухе",
                 {"Label2", "ρ = ", "Плотность водяного пара в воздухе (абсолютная влажность)"},
                 "Edit2",
                 UnitLabelSpec{"Label5", "г/м^3"},
                 NonNegative("Плотность водяного пара не может быть отрицательной.")},
                {{"ρ0", "ρ₀"},
                 "Плотность насыщенного водяного пара",
                 {"Label3", "ρ₀ = ", "Плотность насыщенного водяного пара при той же температуре"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "г/м^3"},
                 Positive("Плотность насыщенного пара должна быть больше нуля.")},
            },
        .layout =
            {
                {"Label1", LabelAt(88, 24)},
                {"Label2", LabelAt(88, 64)},
                {"Label3", LabelAt(88, 104)},
                {"Label4", LabelAt(232, 24)},
                {"Label5", LabelAt(232, 64)},
                {"Label6", LabelAt(232, 104)},
                {"Edit1", {136, 24, 81, 26}, 0},
                {"Edit2", {136, 64, 81, 26}, 1},
                {"Edit3", {136, 104, 81, 26}, 2},
                {"Button1", {88, 152, 129, 41}, 3},
                {"Button2", {232, 152, 57, 41}, 4},
            },
        .steps =
            {
                {"φ", kTheDialogsFormula,
                 [](Inputs &in) {
                     const double rho = in.given("ρ");
                     const double rho0 = in.given("ρ0");
                     // Both densities may be within their own ranges and still contradict each
                     // other, so they are compared before the division. ρ = 20 with ρ₀ = 16 would
                     // come to 125 %; the message here speaks of the densities entered, not of the
                     // percentage. Equal densities pass and give 100 %.
                     if (rho > rho0)
                         throw ENotPhysical(
                             "Плотность водяного пара не может быть больше плотности насыщенного пара.");
                     // ρ₀ is above zero by its range, so the division is defined. ρ = 12 and ρ₀ =
                     // 20 give 0.6·100 = 60 %.
                     return Store(Ext(rho) / rho0 * 100.0);
                 }},
                {"ρ", "ρ = φ·ρ₀/100 %",
                 [](Inputs &in) {
                     const double phi = in.given("φ");
                     const double rho0 = in.given("ρ0");
                     // No comparison with ρ₀ is needed: φ is at most 100, so the result cannot
                     // exceed it. φ = 60 and ρ₀ = 20 give 12 г/м³.
                     return Store(Ext(phi) * rho0 / 100.0);
                 }},
                {"ρ0", "ρ₀ = ρ·100 %/φ",
                 [](Inputs &in) {
                     const double phi = in.given("φ");
                     const double rho = in.given("ρ");
                     // For φ above 0 and up to 100 the result is at least ρ, so the densities
                     // agree without a test. ρ = 12 and φ = 60 give 1200/60 = 20 г/м³.
                     return Store(Ext(rho) * 100.0 / phi);
                 }},
            },
    };
    return table;
}

}  // namespace formulas
