/*
 * Pins down what ParseNumber accepts, which double it returns and how it fails. Two failures are
 * kept apart: EConvertError for text that is no number, quoting that text in its message, and
 * EOverflow for a number too large for a double. Further tests cover very long texts, other
 * decimal separators and the choice of separator from a locale symbol.
 */
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "numbers/numbers.h"

using namespace numbers;

namespace {

struct ParsedRow {
    std::string text;
    double value;
};

const NumberFormat kComma(U',');

// Digits may be missing on either side of the separator, even on both, and an exponent without
// digits counts as zero, so 1e+ reads as 1. Values too small for a double become 0 rather than
// failing.
TEST(Parse, ReadsNumbers) {
    const ParsedRow rows[] = {
        {"12,5", 12.5},
        {"  -3  ", -3},
        {"+7", 7},
        {",5", 0.5},
        {"5,", 5},
        {",", 0},
        {"0012,50", 12.5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2,5e-2", 0.025},
        {"1e", 1},
        {"1e+", 1},
        {"1e0000000003", 1000},
        {"1e-400", 0},
        {"1e-4999", 0},
        {"0,1", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"4,9406564584124654e-324", 4.9406564584124654e-324},
        {"1,7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseNumber(row.text, kComma), row.value);
    }
}

TEST(Parse, MinusZeroIsWrittenAsZero) {
    for (const char *text : {"-,", "-1e-400"}) {
        const double value = ParseNumber(text, kComma);
        // Minus zero compares equal to zero, so the sign bit has to be tested separately.
        EXPECT_TRUE(value == 0 && std::signbit(value)) << text;
        EXPECT_EQ(FormatNumber(value, kComma), "0") << text;
    }
}

// 1e4932 still fits the extended format, whose largest value is about 1.19e4932, and so overflows
// only as a double; 2e4932 does not fit and is among the rejected texts below.
TEST(Parse, TooLargeForADoubleOverflows) {
    for (const char *text : {"1e4932", "1e0500", "1e309", "-1e309", "1,8e308"}) {
        EXPECT_THROW(ParseNumber(text, kComma), EOverflow) << text;
    }
}

// Spaces around a number are accepted but tabs are not, and exponents of 5000 and beyond are
// refused in both directions, although 1e-4999 reads as 0.
TEST(Parse, RejectsWhatIsNotANumber) {
    const char *texts[] = {"",     "   ",  "-",     "+",   "e5",     "1.5",    "1 000",
                           "1,5,0", "--1", "0x1A",  "inf", "\t1",    "1e5000", "1e9999",
                           "1e4999", "2e4932", "1e-5000", "1 e3", "abc", "5\t", "1e+-3"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        try {
            ParseNumber(text, kComma);
            ADD_FAILURE() << "parsed";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

// Found by fuzzing: the message was cut at a NUL character in the text.
TEST(Parse, QuotesTheWholeTextAlsoWithANulInIt) {
    // The literal is split because \02 would be read as one octal escape, and the length 3 is
    // given because the string would otherwise end at the NUL.
    const std::string text("1\0" "2", 3);
    try {
        ParseNumber(text, kComma);
        ADD_FAILURE() << "parsed";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
    }
}

TEST(Parse, LongTextsRoundCorrectly) {
    // 0.1 written with a megabyte of digits still gives the double nearest to 0.1.
    std::string tenth = "0,1" + std::string(1'000'000, '0') + "1";
    EXPECT_EQ(ParseNumber(tenth, kComma), 0.1);
    // Just above the midpoint between 1 and the next double: the extended rounding lands on
    // the midpoint itself, which the double rounding takes to even, however far the
    // deciding digit stands.
    const std::string midpoint = "1,00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(ParseNumber(midpoint + std::string(2000, '0') + "1", kComma), 1.0);
    // This text exceeds the midpoint by about 5.8e-20, more than half the extended spacing of
    // about 1.1e-19, so the extended value lies above the midpoint and the double rounds up.
    EXPECT_EQ(ParseNumber("1,00000000000000011108" + std::string(2000, '0') + "1", kComma),
              1.0000000000000002);
    // A megabyte of leading zeros and a long fraction with a large exponent.
    EXPECT_EQ(ParseNumber(std::string(1'000'000, '0') + "25e-1", kComma), 2.5);
    EXPECT_EQ(ParseNumber("0," + std::string(1'000'000, '0') + "3e499", kComma), 0.0);
    // The 3 stands at the 301st decimal place, so the exponent 301 brings it back to exactly 3.
    EXPECT_EQ(ParseNumber("0," + std::string(300, '0') + "3e301", kComma), 3.0);
}

TEST(ParseWithPoint, UsesThePointAsSeparator) {
    const NumberFormat point;
    EXPECT_EQ(ParseNumber("12.5", point), 12.5);
    EXPECT_THROW(ParseNumber("12,5", point), EConvertError);
}

TEST(ParseWithOtherSeparator, AcceptsAMultiByteSeparatorOnly) {
    const NumberFormat arabic(U'٫');  // the Arabic decimal separator
    EXPECT_EQ(ParseNumber("2٫5", arabic), 2.5);
    EXPECT_THROW(ParseNumber("2.5", arabic), EConvertError);
    EXPECT_EQ(FormatNumber(2.5, arabic), "2٫5");
}

TEST(NumberFormat, TakesTheFirstCharacterOfTheLocaleSymbolOrThePoint) {
    EXPECT_EQ(NumberFormat::FromLocaleSymbol(",").separator(), U',');
    EXPECT_EQ(NumberFormat::FromLocaleSymbol("٫x").separatorText(), "٫");
    EXPECT_EQ(NumberFormat::FromLocaleSymbol("").separator(), U'.');
    // A lone 0xff byte is not valid UTF-8, so it yields no character and the point is used.
    EXPECT_EQ(NumberFormat::FromLocaleSymbol("\xff").separator(), U'.');
}

}  // namespace
