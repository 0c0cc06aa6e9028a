/*
 * Checks how numbers and units are written for print, with a raised dot, superscript powers and a
 * true minus sign in place of the typed forms. Numbers arrive by three routes: as a double, as a
 * Decimal rounded to a number of significant digits, and as the text a user typed.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "numbers/numbers.h"

using namespace numbers;

namespace {

const NumberFormat kComma(U',');

// The rows on either side of each limit fix it: 0.001 and 9999 stay plain, 0.0009 and 10000 take a
// power of ten.
TEST(PrintNumber, WritesStandardFormBelowOneThousandthAndFromTenThousandOn) {
    const struct {
        double value;
        std::string printed;
    } rows[] = {
        {0, "0"},
        {-0.0, "0"},
        {200, "200"},
        {1500, "1500"},
        {9999, "9999"},
        {10000, "1·10⁴"},
        {8800000, "8,8·10⁶"},
        {44000000, "4,4·10⁷"},
        {0.2, "0,2"},
        {0.001, "0,001"},
        {0.0009, "9·10⁻⁴"},
        {-2.25, "−2,25"},
        {-1.7e-8, "−1,7·10⁻⁸"},
        {2.0 / 3, "0,666666666666667"},
        {1234567, "1,234567·10⁶"},
        {DBL_MAX, "1,79769313486232·10³⁰⁸"},
    };
    for (const auto &row : rows) EXPECT_EQ(PrintNumber(row.value, kComma), row.printed) << row.value;
    EXPECT_EQ(PrintNumber(8800000, NumberFormat()), "8.8·10⁶");
}

// Rounding works on the shown decimal digits, not on the binary value. A carry can change the
// form: to three digits 9995 becomes 10000 and is written as a power, while 99.95 becomes 100 and
// stays plain.
TEST(Decimal, RoundsWhatTheFieldShowsHalfUp) {
    const struct {
        double value;
        std::string printed;
    } rows[] = {
        {1924.0 / 3600, "0,534"},  // shown 0,534444444444445
        {0.1235, "0,124"},         // the double lies below 0.1235, the field shows 0,1235
        {9995, "1·10⁴"},
        {99.95, "100"},
        {-12345, "−1,23·10⁴"},
        {0.5, "0,5"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(PrintNumber(Decimal::Shown(row.value).Rounded(3), kComma), row.printed) << row.value;
}

// Trailing zeros survive because they were typed, so 0012,50 prints as 12,50 with only the leading
// zeros dropped. A zero exponent is left out, and text that does not parse comes back unchanged.
TEST(PrintTyped, KeepsTheTypedDigitsAndWritesThePowerOfTen) {
    const struct {
        std::string typed, printed;
    } rows[] = {
        {"4,4e7", "4,4·10⁷"},   {"2,5e-2", "2,5·10⁻²"}, {"1E+3", "1·10³"},
        {"1e0000000003", "1·10³"}, {"1e", "1"},        {"7e0", "7"},
        {"  -3  ", "−3"},       {"+7", "7"},            {",5", "0,5"},
        {"5,", "5"},            {"0012,50", "12,50"},   {"-,", "0"},
        {"0e5", "0"},           {"200", "200"},         {"abc", "abc"},
    };
    for (const auto &row : rows) EXPECT_EQ(PrintTyped(row.typed, kComma), row.printed) << row.typed;
    EXPECT_EQ(PrintTyped("2.5e-3", NumberFormat()), "2.5·10⁻³");
    EXPECT_EQ(PrintTyped("2,5", NumberFormat()), "2,5") << "no number with a point";
}

// Besides the signs, one name changes: сек prints as с.
TEST(PrintUnit, WritesProductsAndPowersAsPrinted) {
    const struct {
        std::string unit, printed;
    } rows[] = {
        {"Ом*мм^2/м", "Ом·мм²/м"}, {"м/с^2", "м/с²"}, {"кг*м/с", "кг·м/с"},
        {"км^2", "км²"},           {"сек", "с"},      {"Дж/кг", "Дж/кг"},
    };
    for (const auto &row : rows) EXPECT_EQ(PrintUnit(row.unit), row.printed) << row.unit;
}

}  // namespace
