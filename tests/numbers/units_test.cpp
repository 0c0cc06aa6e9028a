/*
 * Checks the conversion between a unit set's units and its working unit, ToBase going in and
 * FromBase coming out. The tests cover known values, exact rounding, the lookup of each text in
 * the listed sets, and the two failures: EConvertError for a text the set does not hold and
 * EOverflow for a result beyond the doubles.
 */
#include <string>

#include <gtest/gtest.h>

#include "numbers/numbers.h"

using namespace numbers;

namespace {

const NumberFormat kComma(U',');
// The loops over all sets see only what is listed here, so a new set needs an entry to be covered.
const UnitSet *const kSets[] = {&EnergyUnits, &VoltageUnits, &CurrentUnits,      &ResistanceUnits,
                                &ForceUnits,  &MassUnits,    &TimeUnits,         &ShortTimeUnits,
                                &LengthUnits, &AreaUnits,    &SpeedUnits,        &PowerUnits,
                                &SmallCurrentUnits,          &FrequencyUnits};

TEST(Units, ConvertBothWays) {
    EXPECT_EQ(ToBase(MassUnits, "г", 500), 0.5);
    EXPECT_EQ(FromBase(MassUnits, "т", 2500), 2.5);
    EXPECT_EQ(ToBase(SpeedUnits, "км/ч", 72), 20);
    EXPECT_EQ(FromBase(SpeedUnits, "км/ч", 20), 72);
    // Areas are held in square millimetres: 1 км^2 is 1e12 of them, so 3 gives 3000000000000, and
    // 6 м^2 below gives 6000000.
    EXPECT_EQ(FormatNumber(ToBase(AreaUnits, "км^2", 3), kComma), "3000000000000");
    EXPECT_EQ(FormatNumber(FromBase(TimeUnits, "ч", 1924), kComma), "0,534444444444445");
    EXPECT_EQ(ToBase(ForceUnits, "КН", 2), 2000);
    EXPECT_EQ(ToBase(AreaUnits, "м^2", 6), 6000000);
    EXPECT_EQ(FromBase(AreaUnits, "м^2", 6), 6e-6);
    EXPECT_EQ(ToBase(SmallCurrentUnits, "мА", 250), 0.25);
    EXPECT_EQ(FromBase(FrequencyUnits, "МГц", 1e8), 100);
    EXPECT_EQ(FromBase(SmallCurrentUnits, "мА", 0.25), 250);
    EXPECT_EQ(ToBase(PowerUnits, "кВт", 2.5), 2500);
    EXPECT_EQ(FromBase(PowerUnits, "кВт", 1500), 1.5);
    EXPECT_EQ(ToBase(FrequencyUnits, "кГц", 440), 440000);
}

TEST(Units, DivisionStaysADivision) {
    // 9 × 0.001 and 9 ÷ 1000 differ in the last bit.
    EXPECT_EQ(ToBase(LengthUnits, "мм", 9), 9.0 / 1000);
    // Shows that 9 does tell the two calculations apart, so the check above would fail if the
    // division became a multiplication.
    EXPECT_NE(ToBase(LengthUnits, "мм", 9), static_cast<double>(9 * static_cast<long double>(0.001)));
    EXPECT_EQ(ToBase(SmallCurrentUnits, "мА", 9), 9.0 / 1000);
}

TEST(Units, EverySetKnowsItsTextsAndLeavesItsWorkingUnit) {
    for (const UnitSet *set : kSets) {
        for (const UnitEntry &entry : set->entries) {
            SCOPED_TRACE(std::string(entry.text));
            // Only the lookup is tested here, in both directions; the value that comes back is not
            // compared.
            EXPECT_NO_THROW(FromBase(*set, entry.text, ToBase(*set, entry.text, 7)));
        }
        // The working unit must convert by a factor of exactly 1.
        EXPECT_EQ(ToBase(*set, set->workingUnit, 7), 7);
    }
}

TEST(Units, AreAllSpokenInWords) {
    for (const UnitSet *set : kSets)
        for (const UnitEntry &entry : set->entries)
            EXPECT_FALSE(UnitInWords(entry.text).empty()) << entry.text;
    EXPECT_EQ(UnitInWords("кОм"), "килоом");
    EXPECT_EQ(UnitInWords("Кг"), "");
}

TEST(Units, EmptyTextIsTheWorkingUnit) {
    EXPECT_EQ(ToBase(MassUnits, "", 5), 5);
    EXPECT_EQ(FromBase(AreaUnits, "", 5), 5);
}

// Texts match by exact case and spacing, and only within their own set: с belongs to
// ShortTimeUnits and сек to TimeUnits, and neither set takes the other's spelling.
TEST(Units, TextsNamingNoUnitFail) {
    const struct {
        const UnitSet &set;
        std::string text;
    } rows[] = {
        {ForceUnits, "кН"}, {MassUnits, "КГ"}, {MassUnits, "кг "}, {TimeUnits, "с"},
        {ShortTimeUnits, "сек"}, {MassUnits, "Кг"}, {EnergyUnits, "мДж"},
        // The small currents are not the large ones; the hertz is written with a capital Г.
        {SmallCurrentUnits, "кА"}, {FrequencyUnits, "гц"}, {PowerUnits, "МВт"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        try {
            ToBase(row.set, row.text, 1);
            ADD_FAILURE() << "converted";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), "'" + row.text + "' is not a valid unit");
        }
        EXPECT_THROW(FromBase(row.set, row.text, 1), EConvertError);
    }
}

// The inputs are valid doubles and only the results are too large: 1e300 км^2 is 1e312 square
// millimetres, and 1e306 kilograms are 1e309 grams, both above about 1.8e308.
TEST(Units, ResultsBeyondTheDoublesOverflow) {
    EXPECT_THROW(ToBase(AreaUnits, "км^2", 1e300), EOverflow);
    EXPECT_THROW(FromBase(MassUnits, "г", 1e306), EOverflow);
}

}  // namespace
