// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/FormatFloat.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace sw {
namespace {

// Fixes the text FormatFloat writes for a format string: digit placeholders, exponent part, quoted
// text, sections split by ';' and values that are not finite. Each test compares whole output
// strings, with values given as literals or as text for TextToFloat. The output follows the
// decimal separator, so the fixture sets it to '.' before and after every test. The constant here
// demands three decimals through its "0" places, allows more through "#", and asks for a signed
// exponent of at least two digits.
constexpr const char* kScientific = "0.000################E+00";

class FormatFloatTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

// A "0" place is filled even when the value has no digit for it, while a "#" place stays out: 1
// becomes 1.000E+00, 1234.5 becomes 1.2345E+03. Exponents longer than the two zeros are written in
// full, and a negative zero loses its sign.
TEST_F(FormatFloatTest, TheDefaultScientificFormat) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"1234.5", "1.2345E+03"},
        {"1", "1.000E+00"},
        {"0.5", "5.000E-01"},
        {"0", "0.000E+00"},
        {"-0", "0.000E+00"},
        {"-1234.5", "-1.2345E+03"},
        {"1E-300", "1.000E-300"},
        {"1E300", "1.000E+300"},
        {"-2.5E-4000", "-2.500E-4000"},
        {"1.18973149535723176E4932", "1.18973149535723176E+4932"},
        {"123456789012345678", "1.23456789012345678E+17"},
        {"1E18", "1.000E+18"},
        {"0.001", "1.000E-03"},
        {"99.99", "9.999E+01"},
        {"1.5E-5", "1.500E-05"},
        {"0.1", "1.000E-01"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(kScientific, TextToFloat(c.value)), c.text) << c.value;
}

TEST_F(FormatFloatTest, AtMostEighteenSignificantDigits) {
    // The format has 20 places; the extended type carries 18 digits.
    EXPECT_EQ(FormatFloat(kScientific, 2.0L / 3), "6.66666666666666667E-01");
    EXPECT_EQ(FormatFloat(kScientific, 1.0L / 3), "3.33333333333333333E-01");
    // The value starts with 19 nines, so rounding to 18 digits carries into a new first digit and
    // the exponent becomes 0 instead of -1.
    EXPECT_EQ(FormatFloat(kScientific, 1.0L - 0x1p-64L), "1.000E+00");
    EXPECT_EQ(FormatFloat("0.00000000000000000000000", 2.0L / 3), "0.66666666666666666700000");
    EXPECT_EQ(FormatFloat("0.#######################", 2.0L / 3), "0.666666666666666667");
}

TEST_F(FormatFloatTest, TheRegionalSeparator) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatFloat(kScientific, 1234.5L), "1,2345E+03");
    EXPECT_EQ(FormatFloat(kScientific, -0.5L), "-5,000E-01");
    EXPECT_EQ(FormatFloat("0.00", 2.5L), "2,50");
    // With no decimal left to write, the separator goes as well.
    EXPECT_EQ(FormatFloat("0.##", 2), "2");
}

// Rounding can carry through the whole number: 9.96 at one decimal becomes 10.0 and is rescaled to
// 1.0E+01, and 0.95 without decimals goes from 9.5E-1 to 1E+0.
TEST_F(FormatFloatTest, RoundsHalfAwayFromZeroOnTheNumberText) {
    const struct {
        const char* format;
        const char* value;
        const char* text;
    } cases[] = {
        {"0", "2.5", "3"},
        {"0", "-2.5", "-3"},
        {"0", "3.5", "4"},
        {"0", "2.4999", "2"},
        {"0.00", "0.125", "0.13"},
        {"0.00", "1.005", "1.01"},  // just below 1.005 in binary, 1.005 as a number text
        {"0.00", "1.045", "1.05"},
        {"0.00", "-1.045", "-1.05"},
        {"0.00", "0.005", "0.01"},
        {"0.00", "0.0049", "0.00"},
        {"0.00", "-0.0049", "0.00"},  // rounds to zero: no sign
        {"0.00", "9.995", "10.00"},
        {"0.0E+00", "9.96", "1.0E+01"},
        {"0.0E+00", "-9.94", "-9.9E+00"},
        {"0.000E+00", "1.0005", "1.001E+00"},
        {"0.000E+00", "0.99995", "1.000E+00"},
        {"0E+0", "0.5", "5E-1"},
        {"0E+0", "0.95", "1E+0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.format, TextToFloat(c.value)), c.text) << c.format << " " << c.value;
}

// "E+" writes the sign of the exponent in both directions, "E-" only a minus. The zeros that
// follow set the least number of exponent digits, so 3 comes out as 03 or 0003, and the letter
// keeps its case.
TEST_F(FormatFloatTest, ExponentSignsAndWidths) {
    EXPECT_EQ(FormatFloat("0.0E-00", 1234.5L), "1.2E03");
    EXPECT_EQ(FormatFloat("0.0E-00", 0.00012L), "1.2E-04");
    EXPECT_EQ(FormatFloat("0.0E+0", 1234.5L), "1.2E+3");
    EXPECT_EQ(FormatFloat("0.0E+", 1234.5L), "1.2E+3");
    EXPECT_EQ(FormatFloat("0.0E+0000", 1234.5L), "1.2E+0003");
    EXPECT_EQ(FormatFloat("0.0e-0", 1234.5L), "1.2e3");
    EXPECT_EQ(FormatFloat("0.0e+00", 0.00012L), "1.2e-04");
}

TEST_F(FormatFloatTest, PlacesBeforeTheSeparatorSetTheExponent) {
    // Two places before the separator take two digits, so 1234.5 is 12.345 x 10^2 and rounds to
    // 12.35E+02; "#" counts as a place here too, as "##0.0" shows.
    EXPECT_EQ(FormatFloat("00.00E+00", 1234.5L), "12.35E+02");
    EXPECT_EQ(FormatFloat("000.0E+00", 1234.5L), "123.5E+01");
    EXPECT_EQ(FormatFloat("00.0E+00", 1), "10.0E-01");
    EXPECT_EQ(FormatFloat("##0.0E+00", 1234.5L), "123.5E+01");
    EXPECT_EQ(FormatFloat(".000E+00", 1234.5L), ".123E+04");
    EXPECT_EQ(FormatFloat("0E+00", 1234.5L), "1E+03");
    EXPECT_EQ(FormatFloat("0.###E+00", 1), "1E+00");
    EXPECT_EQ(FormatFloat("0.#0#E+00", 1), "1.00E+00");
    // Zero has no significant digit: only "0" placeholders write one.
    EXPECT_EQ(FormatFloat("#.###E+00", 0), "E+00");
    EXPECT_EQ(FormatFloat("#0.0#E+00", 0), "0.0E+00");
}

// Whole digits beyond the places in the format are still written, so ".00" gives 12.35 for 12.345.
// From 1e18 on the format gives way to the general text with an exponent.
TEST_F(FormatFloatTest, FormsWithoutAnExponent) {
    const struct {
        const char* format;
        long double value;
        const char* text;
    } cases[] = {
        {"0", 1234.5L, "1235"},
        {"0.00", 1234.5L, "1234.50"},
        {"0.00", -1234.5L, "-1234.50"},
        {"0.##", 1234.5L, "1234.5"},
        {"0.##", 1234, "1234"},
        {"#.##", 0.5L, ".5"},
        {"#", 0, ""},
        {"0", 0, "0"},
        {"00000", 42, "00042"},
        {"#####", 42, "42"},
        {"0.000", 0.5L, "0.500"},
        {"0.0", 0.04L, "0.0"},
        {"0.0", 0.05L, "0.1"},
        {"0.#", 0.04L, "0"},
        {"0", 0.5L, "1"},
        {"0", 0.4L, "0"},
        {".00", 12.345L, "12.35"},
        {"0.0000000000000000000000000", 1e-20L, "0.0000000000000000000100000"},
        // Digits beyond 18 significant ones come out as zeros.
        {"0.0000", 123456789012345.678901L, "123456789012345.6790"},
        {"0", 1e18L, "1E18"},
        {"0.00", -1.5e20L, "-1.5E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.format, c.value), c.text) << c.format << " " << FloatToFullText(c.value);
}

TEST_F(FormatFloatTest, LiteralsAndQuotes) {
    EXPECT_EQ(FormatFloat("0.00 'm'", 2.5L), "2.50 m");
    EXPECT_EQ(FormatFloat("\"x=\"0.0", 2.5L), "x=2.5");
    // The quoted part is copied as it stands and takes no part in the layout, so only the last "0"
    // is a place and receives the 7.
    EXPECT_EQ(FormatFloat("'0.#E+0'0", 7), "0.#E+07");
    EXPECT_EQ(FormatFloat("$0.00", -2.5L), "-$2.50");
    EXPECT_EQ(FormatFloat("0.0E+00 [0#.]", 2.5L), "2.5E+00 [0#.]");
    EXPECT_EQ(FormatFloat("'unterminated", 2.5L), "unterminated3");
    EXPECT_EQ(FormatFloat("0.0E", 2.5L), "2.5E");  // "E" without a sign is a letter
}

TEST_F(FormatFloatTest, SectionsForNegativeAndZeroValues) {
    EXPECT_EQ(FormatFloat("0.00;(0.00)", 2.5L), "2.50");
    // The negative section writes the magnitude, so its parentheses replace the minus sign.
    EXPECT_EQ(FormatFloat("0.00;(0.00)", -2.5L), "(2.50)");
    EXPECT_EQ(FormatFloat("0.00;(0.00);'zero'", 0), "zero");
    // 0.001 rounds to 0.00 in the first section, and that rounded result selects the zero section.
    EXPECT_EQ(FormatFloat("0.00;(0.00);'zero'", 0.001L), "zero");
    // An empty negative section falls back to the first one, and the minus sign returns.
    EXPECT_EQ(FormatFloat("0.00;;'zero'", -2.5L), "-2.50");
    EXPECT_EQ(FormatFloat("0.00;", -2.5L), "-2.50");
    EXPECT_EQ(FormatFloat("'a;b'0", 1), "a;b1");
}

TEST_F(FormatFloatTest, SpecialValuesAndAnEmptyFormat) {
    EXPECT_EQ(FormatFloat(kScientific, 1.0L / 0.0L), "INF");
    EXPECT_EQ(FormatFloat(kScientific, -1.0L / 0.0L), "-INF");
    EXPECT_EQ(FormatFloat(kScientific, std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("", 2.5L), "2.5");
}

}  // namespace
}  // namespace sw
