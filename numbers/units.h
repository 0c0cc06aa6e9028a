#pragma once
// The unit sets: for each kind of quantity a working unit, in which the formulas compute,
// and the unit texts it knows, each with its two conversions.
//   ToBase(MassUnits, "г", 500)      -> 0.5       FromBase(MassUnits, "т", 2500) -> 2.5
//   ToBase(SpeedUnits, "км/ч", 72)   -> 20        FromBase(SpeedUnits, "км/ч", 20) -> 72
//   ToBase(AreaUnits, "км^2", 1e300) -> EOverflow
//   ToBase(SmallCurrentUnits, "мА", 250) -> 0.25   FromBase(FrequencyUnits, "МГц", 1e8) -> 100
//   ToBase(MassUnits, "", 5)         -> 5 (the empty text is the working unit)
//   ToBase(MassUnits, "Кг", 5)       -> EConvertError "'Кг' is not a valid unit"
// Texts are compared exactly, case included, nothing trimmed.

#include <span>
#include <string_view>

#include "numbers/extended.h"

namespace numbers {

struct UnitEntry {
    std::string_view text;
    Ext (*toBase)(Ext value);    // a value in this unit, in the working unit
    Ext (*fromBase)(Ext value);  // a working-unit value, in this unit
};

struct UnitSet {
    std::string_view workingUnit;
    std::span<const UnitEntry> entries;
};

extern const UnitSet EnergyUnits;
extern const UnitSet VoltageUnits;
extern const UnitSet CurrentUnits;
extern const UnitSet ResistanceUnits;
extern const UnitSet ForceUnits;
extern const UnitSet MassUnits;
extern const UnitSet TimeUnits;
extern const UnitSet ShortTimeUnits;
extern const UnitSet LengthUnits;
extern const UnitSet AreaUnits;
extern const UnitSet SpeedUnits;
extern const UnitSet PowerUnits;
extern const UnitSet SmallCurrentUnits;
extern const UnitSet FrequencyUnits;
extern const UnitSet NewtonUnits;     // Н, кН, МН, мН
extern const UnitSet DensityUnits;    // кг/м^3, г/см^3
extern const UnitSet VolumeUnits;     // м^3, дм^3, см^3, л, мл
extern const UnitSet SurfaceUnits;    // м^2, дм^2, см^2, мм^2: an area worked in м^2
extern const UnitSet PressureUnits;   // Па, гПа, кПа, МПа
extern const UnitSet ChargeUnits;     // Кл, мКл, мкКл, нКл
extern const UnitSet InductionUnits;  // Тл, мТл
extern const UnitSet FluxUnits;       // Вб, мВб

double ToBase(const UnitSet &set, std::string_view unit, double value);
double FromBase(const UnitSet &set, std::string_view unit, double value);

}  // namespace numbers
