// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Exception.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sw {
namespace {

// These tests pin down how numbers become text and text becomes numbers, at the precision of the
// x87 80-bit long double, whose 64-bit significand the expected digits depend on. Writing is
// checked for rounding, for the choice between fixed and exponent form and for the decimal
// separator. Reading is checked for exact results, range limits and rejected input. The separator
// is state shared by the conversions, so the fixture sets it to a point before and after every
// test, and a test that switches to a comma can't affect the next one.
class NumberText : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

// The rows sit on both sides of each switch of form. 1e17 has 18 integer digits and stays fixed,
// while 1e18 needs 19 and gets an exponent; 0.00012 stays fixed, while 0.000012 becomes 1.2E-5.
// Trailing zeros are dropped, and negative zero loses its sign.
TEST_F(NumberText, FullTextWritesEighteenDigitsInTheFixedOrExponentForm) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {1.0L / 3, "0.333333333333333333"},
        {2.0L / 3, "0.666666666666666667"},
        {1e17L, "100000000000000000"},
        {1e18L, "1E18"},
        {123456789012345678.0L, "123456789012345678"},
        {0.0001L, "0.0001"},
        {0.00012L, "0.00012"},
        {0.00001L, "1E-5"},
        {0.000012L, "1.2E-5"},
        {-1.5e25L, "-1.5E25"},
        {1.5e20L, "1.5E20"},
        {-0.25L, "-0.25"},
        {0.1L, "0.1"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {5.5L, "5.5"},
        {1.18973149535723176e4932L, "1.18973149535723176E4932"},
        {1.0L / 0.0L, "INF"},
        {-1.0L / 0.0L, "-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToFullText(c.value), c.text) << c.text;
}

TEST_F(NumberText, FullTextRoundsTheEighteenthDigitCorrectly) {
    // 1 - 2^-64 is 0.99999999999999999994578...: nineteen nines round up to 1.
    EXPECT_EQ(FloatToFullText(1.0L - 0x1p-64L), "1");
    // Eighteen nines fall short of 1 by 1E-18, many times the spacing of extended values there
    // (about 5.4E-20), so this text must not collapse to 1.
    EXPECT_EQ(FloatToFullText(0.999999999999999999L), "0.999999999999999999");
    // The parsed third is short by a third of 1E-18, and tripling it makes that 1E-18, which shows
    // in the 18th digit.
    EXPECT_EQ(FloatToFullText(TextToFloat("0.333333333333333333") * 3), "0.999999999999999999");
}

// Each input is exactly representable in binary, so the dropped part is a true half. The last
// argument counts significant digits for the general text but decimals for the fixed text.
TEST_F(NumberText, TiesOfTheExactValueRoundToEven) {
    EXPECT_EQ(FloatToGeneralText(2.5L, 1), "2");
    EXPECT_EQ(FloatToGeneralText(3.5L, 1), "4");
    EXPECT_EQ(FloatToGeneralText(0.125L, 2), "0.12");
    EXPECT_EQ(FloatToGeneralText(0.375L, 2), "0.38");
    // Two integer digits don't fit in one significant digit, so the exponent form is used, and the
    // tie between 2 and 3 goes to the even 2.
    EXPECT_EQ(FloatToGeneralText(-25.0L, 1), "-2E1");
    // 19 digits ending in 5, exactly: the 18th stays even.
    EXPECT_EQ(FloatToFullText(1234567890123456785.0L), "1.23456789012345678E18");
    // Here the 18th digit is an odd 7, so the tie moves up to 8 and gives the same text as the
    // line before.
    EXPECT_EQ(FloatToFullText(1234567890123456775.0L), "1.23456789012345678E18");
    EXPECT_EQ(FloatToFixedText(0.125L, 2), "0.12");
    EXPECT_EQ(FloatToFixedText(-0.375L, 2), "-0.38");
}

TEST_F(NumberText, TheEndsOfTheExtendedRange) {
    const long double smallest = std::numeric_limits<long double>::denorm_min();
    EXPECT_EQ(FloatToFullText(smallest), "3.6451995318824746E-4951");
    EXPECT_EQ(FloatToFullText(-std::numeric_limits<long double>::min()), "-3.36210314311209351E-4932");
    EXPECT_EQ(TextToFloat("3.6451995318824746E-4951"), smallest);
    // Half of the smallest denormal is about 1.82E-4951. 1.9E-4951 lies above that and rounds up
    // to the denormal; 1.8E-4951 lies below and rounds to zero.
    EXPECT_EQ(TextToFloat("1.9E-4951"), smallest);
    EXPECT_EQ(TextToFloat("1.8E-4951"), 0.0L);
    EXPECT_EQ(TextToFloat("1.18973149535723176502E4932"), std::numeric_limits<long double>::max());
    long double value = 0;
    // This is past the largest finite value by far more than half a step, so reading must report
    // failure instead of returning infinity.
    EXPECT_FALSE(TryTextToFloat("1.18973149535723177E4932", value));
    // Negative zero compares equal to zero, so only the sign bit can show that the minus survived,
    // here and after the underflow below.
    EXPECT_TRUE(std::signbit(TextToFloat("-0")));
    EXPECT_TRUE(std::signbit(TextToFloat("-1E-5000")));
}

TEST_F(NumberText, FullTextUsesTheRegionalSeparator) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FloatToFullText(2.5L), "2,5");
    EXPECT_EQ(FloatToFullText(1.2e-5L), "1,2E-5");
    EXPECT_EQ(TextToFloat("2,5"), 2.5L);
    long double value = 0;
    // Only the current separator is accepted: once it is a comma, a point is an error.
    EXPECT_FALSE(TryTextToFloat("2.5", value));
}

// FloatToFullText serves as the reference, so the two functions must agree even on NaN, infinity
// and negative zero. The same string keeps growing, so each append starts at a new length and must
// leave the earlier text intact.
TEST_F(NumberText, AppendFullTextAddsTheFullTextToWhatIsThere) {
    const long double values[] = {1.0L / 3,
                                  -2.5e-7L,
                                  123456789012345678.0L,
                                  1e18L,
                                  -0.0L,
                                  0.0L,
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::max(),
                                  std::numeric_limits<long double>::quiet_NaN(),
                                  -1.0L / 0.0L};
    for (char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        // Past the short-string capacity, so that the append must grow it.
        std::string text = "12345678901234 + ";
        std::string expected = text;
        for (long double value : values) {
            AppendFullText(text, value);
            expected += FloatToFullText(value);
            text += ';';
            expected += ';';
        }
        EXPECT_EQ(text, expected);
    }
}

TEST_F(NumberText, FixedTextKeepsEighteenSignificantDigits) {
    const struct {
        const char* value;
        int decimals;
        const char* text;
    } cases[] = {
        {"2.345", 2, "2.35"},
        {"2.5", 0, "2"},  // the platform's ties-to-even; callers round first
        {"-0.125", 3, "-0.125"},
        {"0", 3, "0.000"},
        {"1.5", -2, "2"},
        {"123.456", 5, "123.45600"},
        // Leading zeros below 1 are not significant: all 18 decimals stay.
        {"0.123456789012345679", 18, "0.123456789012345679"},
        {"0.00123456789012345678", 18, "0.001234567890123457"},
        {"0.00123456789012345678", 20, "0.00123456789012345678"},
        {"0.00123456789012345678", 21, "0.00123456789012345678"},
        // Above 1 the integer digits take their share of the 18.
        {"3.14159265358979323846", 18, "3.14159265358979324"},
        {"123456789.123456789123", 18, "123456789.123456789"},
        {"999999999999999999.4", 0, "999999999999999999"},
        {"1E18", 2, "1E18"},
        {"1.5E-30", 40, "0.0000000000000000000000000000015000000000"},
        {"1E-4000", 18, "0.000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToFixedText(TextToFloat(c.value), c.decimals), c.text) << c.value;
    // The table's texts are parsed with a point, so the comma may be set only after the loop.
    SetDecimalSeparator(',');
    EXPECT_EQ(FloatToFixedText(2.5L, 2), "2,50");
}

// Passing this test doesn't mean the text converts: "." and "2,5" are accepted here, yet
// TryTextToFloat rejects both while the separator is a point.
TEST_F(NumberText, NumberTestIsLexicalAndLoose) {
    for (const char* yes : {" -12.5 ", "+3", "1e10", "1E+5", "1E-5", "2,5", ".", "5.", "007"})
        EXPECT_TRUE(IsNumberText(yes)) << yes;
    // The exponent's sign stands right after the "E" and a digit follows:
    // 1E5+1 and 1E5- hold an operator, "1E" and "1E+" are unfinished.
    for (const char* no :
         {"", "-", "E5", "1.2.3", "1 2", "1E5E2", "--5", "0x10", "1E+-5", "   ", "1E", "1E+", "1E5-", "1E5+1", "1E-5-"})
        EXPECT_FALSE(IsNumberText(no)) << no;
}

TEST_F(NumberText, WholeAndIntegerTexts) {
    for (const char* yes : {"0", "-0", "007", "9223372036854775807", "-9223372036854775807"})
        EXPECT_TRUE(IsWholeNumberText(yes)) << yes;
    for (const char* no : {"", "-", "+5", " 5", "1.0", "9223372036854775808", "--1"})
        EXPECT_FALSE(IsWholeNumberText(no)) << no;
    EXPECT_TRUE(IsIntegerText("2147483647"));
    EXPECT_TRUE(IsIntegerText("-2147483647"));
    // The integer test's range is symmetric, so it refuses the lowest 32-bit value although
    // TextToInt32 converts it.
    EXPECT_FALSE(IsIntegerText("-2147483648"));
    EXPECT_FALSE(IsIntegerText("2147483648"));
    // Twenty digits exceed even 64 bits; the overflow must not wrap round to a value that looks in
    // range.
    EXPECT_FALSE(IsIntegerText("99999999999999999999"));
}

TEST_F(NumberText, ConversionIsStrictAndCorrectlyRounded) {
    EXPECT_EQ(TextToFloat(" -0.5 "), -0.5L);
    EXPECT_EQ(TextToFloat("5."), 5.0L);
    EXPECT_EQ(TextToFloat(".5"), 0.5L);
    EXPECT_EQ(TextToFloat("1E-4000") == 0, false);  // a denormal, not an error
    EXPECT_EQ(TextToFloat("1E-5000"), 0.0L);
    // The nearest extended value to 0.1, not the double one widened.
    EXPECT_EQ(TextToFloat("0.1"), 0.1L);
    EXPECT_NE(TextToFloat("0.1"), static_cast<long double>(0.1));
    // INF is refused although FloatToFullText writes it, so infinities don't survive a round trip.
    // Overflow, as in 1E5000, is an error, whereas underflow gives zero.
    for (const char* bad : {".", "1E", "1E+", "2,5", "", "-", "INF", "NAN", "0x10", "1E5000", "1 2"}) {
        long double value = 0;
        EXPECT_FALSE(TryTextToFloat(bad, value)) << bad;
    }
    try {
        TextToFloat("1E");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1E' is not a valid floating point value");
    }
    EXPECT_EQ(TextToFloatDef("abc", 1), 1.0L);
    EXPECT_EQ(TextToFloatDef("0.5", 1), 0.5L);
    // An unfinished exponent yields the default, 7, and not the 1 that stands before the "E".
    EXPECT_EQ(TextToFloatDef("1E", 7), 7.0L);
}

// The good rows put the separator, sign or exponent at different places relative to eight-digit
// runs, or leave digits over after them. The 19 nines and the 20-digit number are still below
// 2^64, so they must come out exact. Among the bad rows, the byte B9 shares its low half, 9, with
// the digit '9' (hex 39).
TEST_F(NumberText, ReadingTakesEightDigitsAtATimeOnlyWhenAllAreDigits) {
    const struct {
        const char* text;
        long double value;
    } good[] = {
        {"12345678", 12345678.0L},
        {"123456789", 123456789.0L},
        {"1234567890123456", 1234567890123456.0L},
        {"12345678901234567890", 12345678901234567890.0L},
        {"9999999999999999999", 9999999999999999999.0L},
        {"-0.0213374844720496894", -0.0213374844720496894L},
        {"00000000.00000000123456781", 0.00000000123456781L},
        {"87654321.87654321", 87654321.87654321L},
        {"1234567.8E3", 1234567800.0L},
    };
    for (const auto& c : good) EXPECT_EQ(TextToFloat(c.text), c.value) << c.text;
    // Bytes next to '0'..'9' inside an eight-byte block: '/', ':', blanks, and
    // bytes whose low half alone would pass for a digit.
    for (const char* bad : {"1234567/", "/2345678", "12345678:", "1234:5678", "123 45678", "12345678 9x", "1234567\xB9",
                            ":1234567", "1234567890123456789/", "1234.5678.9"}) {
        long double value = 0;
        EXPECT_FALSE(TryTextToFloat(bad, value)) << bad;
    }
}

// The lowest value of each width converts, one past the 32-bit maximum throws, and a fraction
// throws instead of being cut off.
TEST_F(NumberText, IntegerConversions) {
    EXPECT_EQ(TextToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(TextToInt32("-2147483648"), INT32_MIN);
    EXPECT_THROW(TextToInt32("2147483648"), EConvertError);
    EXPECT_THROW(TextToInt64("1.5"), EConvertError);
}

}  // namespace
}  // namespace sw
