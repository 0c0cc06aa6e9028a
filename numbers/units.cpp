/*
 * Converts a number between a named unit and the working unit of its set. Each table row pairs a
 * unit text with two functions on Ext, one per direction, and each UnitSet joins a working unit's
 * text to one table. ToBase and FromBase look the row up by text, call the function for their
 * direction and pass its Ext result through Store to get the double. The tables and sets are
 * constant, so calls share no changing state and may come in any order.
 */
#include "numbers/units.h"

namespace numbers {
namespace {

Ext Unchanged(Ext value) { return value; }

// A division stays a division: ÷ 1000 rounds differently from × 0.001.
template <long long Factor>
Ext Times(Ext value) {
    // Factors are whole numbers of at most 10^12, below 2^53, so they are exact and only the
    // product can round.
    return value * Ext::Extended(Factor);
}
template <long long Factor>
Ext DividedBy(Ext value) {
    return value / Ext::Extended(Factor);
}

// Multiplies first, since 1000 / 3600 has no exact binary value: 72 gives 72000, then exactly 20.
Ext KilometresPerHourToBase(Ext value) { return value * 1000.0 / 3600.0; }
// 3.6 as the extended value nearest to it, not the double nearest to it.
Ext KilometresPerHourFromBase(Ext value) { return Ext::Exactly(0xE666666666666666, -62) * value; }

constexpr long long kKilo = 1000;
constexpr long long kMega = 1000000;
constexpr long long kGiga = 1000000000;

// Both functions in a row have the same type, so swapping them would compile and invert the
// conversion. The order is to the working unit, then from it.
constexpr UnitEntry kEnergy[] = {
    {"Дж", Unchanged, Unchanged},
    {"кДж", Times<kKilo>, DividedBy<kKilo>},
    {"МДж", Times<kMega>, DividedBy<kMega>},
    {"ГДж", Times<kGiga>, DividedBy<kGiga>},
};
constexpr UnitEntry kVoltage[] = {
    {"В", Unchanged, Unchanged},
    {"кВ", Times<kKilo>, DividedBy<kKilo>},
    {"МВ", Times<kMega>, DividedBy<kMega>},
    {"ГВ", Times<kGiga>, DividedBy<kGiga>},
};
// "МА" is a million amperes; "мА" is not in this table and is refused.
constexpr UnitEntry kCurrent[] = {
    {"А", Unchanged, Unchanged},
    {"кА", Times<kKilo>, DividedBy<kKilo>},
    {"МА", Times<kMega>, DividedBy<kMega>},
    {"ГА", Times<kGiga>, DividedBy<kGiga>},
};
constexpr UnitEntry kResistance[] = {
    {"Ом", Unchanged, Unchanged},
    {"кОм", Times<kKilo>, DividedBy<kKilo>},
    {"МОм", Times<kMega>, DividedBy<kMega>},
    {"ГОм", Times<kGiga>, DividedBy<kGiga>},
};
// The kilonewton is written with a capital К, as its unit box lists it.
constexpr UnitEntry kForce[] = {
    {"Н", Unchanged, Unchanged},
    {"КН", Times<kKilo>, DividedBy<kKilo>},
    {"МН", Times<kMega>, DividedBy<kMega>},
};
// The working unit is the kilogram, so grams divide on the way in: 500 г gives 0.5.
constexpr UnitEntry kMass[] = {
    {"кг", Unchanged, Unchanged},
    {"г", DividedBy<1000>, Times<1000>},
    {"т", Times<1000>, DividedBy<1000>},
};
constexpr UnitEntry kTime[] = {
    {"сек", Unchanged, Unchanged},
    {"мин", Times<60>, DividedBy<60>},
    {"ч", Times<3600>, DividedBy<3600>},
};
// Same factors as kTime, but seconds are spelled "с"; "сек" is not found here.
constexpr UnitEntry kShortTime[] = {
    {"с", Unchanged, Unchanged},
    {"мин", Times<60>, DividedBy<60>},
    {"ч", Times<3600>, DividedBy<3600>},
};
constexpr UnitEntry kLength[] = {
    {"м", Unchanged, Unchanged},          {"мм", DividedBy<1000>, Times<1000>},
    {"см", DividedBy<100>, Times<100>},   {"дм", DividedBy<10>, Times<10>},
    {"км", Times<1000>, DividedBy<1000>},
};
// The area box lists "м^2" too, so square metres are part of the set.
constexpr UnitEntry kArea[] = {
    {"мм^2", Unchanged, Unchanged},
    {"см^2", Times<100>, DividedBy<100>},
    {"дм^2", Times<10000>, DividedBy<10000>},
    {"м^2", Times<1000000>, DividedBy<1000000>},
    {"км^2", Times<1000000000000>, DividedBy<1000000000000>},
};
constexpr UnitEntry kPower[] = {
    {"Вт", Unchanged, Unchanged},
    {"кВт", Times<kKilo>, DividedBy<kKilo>},
};
// The currents of school circuits, in amperes and milliamperes.
constexpr UnitEntry kSmallCurrent[] = {
    {"А", Unchanged, Unchanged},
    {"мА", DividedBy<kKilo>, Times<kKilo>},
};
constexpr UnitEntry kFrequency[] = {
    {"Гц", Unchanged, Unchanged},
    {"кГц", Times<kKilo>, DividedBy<kKilo>},
    {"МГц", Times<kMega>, DividedBy<kMega>},
};
// The ratio 3.6 is not a whole number, so "км/ч" cannot use the templates and has its own pair.
constexpr UnitEntry kSpeed[] = {
    {"м/с", Unchanged, Unchanged},
    {"км/ч", KilometresPerHourToBase, KilometresPerHourFromBase},
    {"км/с", Times<kKilo>, DividedBy<kKilo>},
};
// The force of the grade 7 and 9 problems, with the kilonewton as pupils write it.
constexpr UnitEntry kNewtons[] = {
    {"Н", Unchanged, Unchanged},
    {"кН", Times<kKilo>, DividedBy<kKilo>},
    {"МН", Times<kMega>, DividedBy<kMega>},
    {"мН", DividedBy<kKilo>, Times<kKilo>},
};
// A gram is 1/1000 кг and a cubic centimetre 1/1000000 м^3, hence the factor 1000.
constexpr UnitEntry kDensity[] = {
    {"кг/м^3", Unchanged, Unchanged},
    {"г/см^3", Times<1000>, DividedBy<1000>},
};
constexpr UnitEntry kVolume[] = {
    {"м^3", Unchanged, Unchanged},
    {"дм^3", DividedBy<1000>, Times<1000>},
    {"см^3", DividedBy<kMega>, Times<kMega>},
    {"л", DividedBy<1000>, Times<1000>},
    {"мл", DividedBy<kMega>, Times<kMega>},
};
// Length ratios are squared: 100 см to the metre makes 10000 см^2 to the square metre.
constexpr UnitEntry kSurface[] = {
    {"м^2", Unchanged, Unchanged},
    {"дм^2", DividedBy<100>, Times<100>},
    {"см^2", DividedBy<10000>, Times<10000>},
    {"мм^2", DividedBy<kMega>, Times<kMega>},
};
constexpr UnitEntry kPressure[] = {
    {"Па", Unchanged, Unchanged},
    {"гПа", Times<100>, DividedBy<100>},
    {"кПа", Times<kKilo>, DividedBy<kKilo>},
    {"МПа", Times<kMega>, DividedBy<kMega>},
};
constexpr UnitEntry kCharge[] = {
    {"Кл", Unchanged, Unchanged},
    {"мКл", DividedBy<kKilo>, Times<kKilo>},
    {"мкКл", DividedBy<kMega>, Times<kMega>},
    {"нКл", DividedBy<kGiga>, Times<kGiga>},
};
constexpr UnitEntry kInduction[] = {
    {"Тл", Unchanged, Unchanged},
    {"мТл", DividedBy<kKilo>, Times<kKilo>},
};
constexpr UnitEntry kFlux[] = {
    {"Вб", Unchanged, Unchanged},
    {"мВб", DividedBy<kKilo>, Times<kKilo>},
};

// The entry for a unit text; the empty text, which every unit box starts with, is the
// working unit.
const UnitEntry &Find(const UnitSet &set, std::string_view unit) {
    // Each set's working unit must therefore also be a row of its table, or the empty text would
    // throw.
    const std::string_view wanted = unit.empty() ? set.workingUnit : unit;
    for (const UnitEntry &entry : set.entries)
        if (entry.text == wanted) return entry;
    // Reports the text as the caller gave it.
    throw EConvertError::NotAUnit(unit);
}

}  // namespace

// A set only views its table, which has static storage and so outlives each use.
const UnitSet EnergyUnits{"Дж", kEnergy};
const UnitSet VoltageUnits{"В", kVoltage};
const UnitSet CurrentUnits{"А", kCurrent};
const UnitSet ResistanceUnits{"Ом", kResistance};
const UnitSet ForceUnits{"Н", kForce};
const UnitSet MassUnits{"кг", kMass};
const UnitSet TimeUnits{"сек", kTime};
const UnitSet ShortTimeUnits{"с", kShortTime};
const UnitSet LengthUnits{"м", kLength};
const UnitSet AreaUnits{"мм^2", kArea};
const UnitSet SpeedUnits{"м/с", kSpeed};
const UnitSet PowerUnits{"Вт", kPower};
const UnitSet SmallCurrentUnits{"А", kSmallCurrent};
const UnitSet FrequencyUnits{"Гц", kFrequency};
// Takes "кН", where ForceUnits takes "КН"; neither accepts the other's spelling.
const UnitSet NewtonUnits{"Н", kNewtons};
const UnitSet DensityUnits{"кг/м^3", kDensity};
const UnitSet VolumeUnits{"м^3", kVolume};
// Not interchangeable with AreaUnits: 5 см^2 becomes 0.0005 here but 500 there.
const UnitSet SurfaceUnits{"м^2", kSurface};
const UnitSet PressureUnits{"Па", kPressure};
const UnitSet ChargeUnits{"Кл", kCharge};
const UnitSet InductionUnits{"Тл", kInduction};
const UnitSet FluxUnits{"Вб", kFlux};

double ToBase(const UnitSet &set, std::string_view unit, double value) {
    // An unknown unit throws in Find, before anything is computed.
    return Store(Find(set, unit).toBase(value));
}

double FromBase(const UnitSet &set, std::string_view unit, double value) {
    // For "гПа", 101300 is divided by 100 and gives 1013.
    return Store(Find(set, unit).fromBase(value));
}

}  // namespace numbers
