/*
 * Checks UnitInWords, which turns a unit's text into Russian words for screen readers. A table
 * fixes the wording of the known units, a second test covers units put together from parts, and a
 * third expects an empty result for text that is no unit.
 */
#include <gtest/gtest.h>

#include "numbers/unit_names.h"

namespace {

using numbers::UnitInWords;

// Every text of every unit set and every fixed unit of the dialogs, with the words screen
// readers have always been given for it.
constexpr std::pair<const char *, const char *> kSpoken[] = {
    {"Дж", "джоуль"},
    {"кДж", "килоджоуль"},
    {"МДж", "мегаджоуль"},
    {"ГДж", "гигаджоуль"},
    {"В", "вольт"},
    {"кВ", "киловольт"},
    {"МВ", "мегавольт"},
    {"ГВ", "гигавольт"},
    {"А", "ампер"},
    {"кА", "килоампер"},
    {"МА", "мегаампер"},
    {"ГА", "гигаампер"},
    {"Ом", "ом"},
    {"кОм", "килоом"},
    {"МОм", "мегаом"},
    {"ГОм", "гигаом"},
    {"Н", "ньютон"},
    {"КН", "килоньютон"},
    {"МН", "меганьютон"},
    {"кг", "килограмм"},
    {"г", "грамм"},
    {"т", "тонна"},
    {"сек", "секунда"},
    {"с", "секунда"},
    {"мин", "минута"},
    {"ч", "час"},
    {"м", "метр"},
    {"мм", "миллиметр"},
    {"см", "сантиметр"},
    {"дм", "дециметр"},
    {"км", "километр"},
    {"мм^2", "квадратный миллиметр"},
    {"см^2", "квадратный сантиметр"},
    {"дм^2", "квадратный дециметр"},
    {"м^2", "квадратный метр"},
    {"км^2", "квадратный километр"},
    {"м/с", "метр в секунду"},
    {"км/ч", "километр в час"},
    {"Дж/кг", "джоуль на килограмм"},
    {"Кл", "кулон"},
    {"Вт", "ватт"},
    {"Ом*мм^2/м", "ом-квадратный миллиметр на метр"},
    {"м/с^2", "метр в секунду в квадрате"},
    {"кг*м/с", "килограмм-метр в секунду"},
};

// Both spellings of the second, сек and с, must give the same word.
TEST(UnitNames, SpeakEveryUnitOfTheProgramAsBefore) {
    for (const auto &[text, words] : kSpoken) EXPECT_EQ(UnitInWords(text), words) << text;
}

// The grammar depends on the place in the unit. A divisor takes the accusative, so тонна becomes
// тонну, and follows в for times but на for the others. A power is an adjective before a length,
// as in кубический метр, but the trailing words в квадрате after a time.
TEST(UnitNames, ComposeAUnitNoTableLists) {
    EXPECT_EQ(UnitInWords("кг/м^3"), "килограмм на кубический метр");
    EXPECT_EQ(UnitInWords("м^3"), "кубический метр");
    EXPECT_EQ(UnitInWords("Н/м^2"), "ньютон на квадратный метр");
    EXPECT_EQ(UnitInWords("м/мин^2"), "метр в минуту в квадрате");
    EXPECT_EQ(UnitInWords("Дж/т"), "джоуль на тонну");
}

// Matching is exact: a capital К in Кг or a trailing space is enough to fail. So are a fourth
// power, a second slash and a missing operand.
TEST(UnitNames, NameNothingForATextThatIsNoUnit) {
    for (const char *text : {"", "Кг", "кг ", "м^4", "м^2^2", "/с", "м/", "м/с/с", "*м", "м**м",
                             "кк", "x"})
        EXPECT_EQ(UnitInWords(text), "") << text;
}

}  // namespace
