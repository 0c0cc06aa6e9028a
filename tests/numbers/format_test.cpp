/*
 * Compares FormatNumber, with a comma separator, against a table of expected texts: up to fifteen
 * significant digits, trailing zeros dropped, and an exponent for very large and very small
 * magnitudes.
 */
#include <cfloat>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "numbers/numbers.h"

using namespace numbers;

namespace {

const NumberFormat kComma(U',');

// Plain digits end at 0.0001 on the small side and at fifteen integer digits on the large side.
// Rounding comes before that choice: 999999999999999.9 rounds up to 1E15.
TEST(Format, WritesTheGeneralFifteenDigitFormat) {
    const struct {
        double value;
        std::string text;
    } rows[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1500, "1500"},
        {-2.25, "-2,25"},
        {0.1 + 0.2, "0,3"},
        {2.0 / 3, "0,666666666666667"},
        {100.0 / 7, "14,2857142857143"},
        {std::sqrt(2.0), "1,4142135623731"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {0.0000123, "1,23E-5"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1234567890123456, "1,23456789012346E15"},
        {-0.00000015, "-1,5E-7"},
        {DBL_MAX, "1,79769313486232E308"},
        {4.9406564584124654e-324, "4,94065645841247E-324"},
        {1924.0 / 3600, "0,534444444444445"},
        {999999999999999.9, "1E15"},
        {0.11, "0,11"},
        {92000000, "92000000"},
        {1e100, "1E100"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatNumber(row.value, kComma), row.text);
    }
}

}  // namespace
