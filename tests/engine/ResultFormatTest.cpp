// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result formats: a fresh result formatted for the chosen form, and a
// shown result converted when the form changes.
#include "engine/Errors.h"
#include "engine/ResultFormat.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

using enum TResultFormat;

// Checks two text conversions by exact expected output: FormatFreshResult writes an engine result
// in a chosen form, and ConvertShownResult first reads the shown text by its previous form. Table
// rows hold the input, the form and the expected text, and the round-trip test chains the two
// functions through Decimal. Both depend on the decimal separator, a setting outside the fixture,
// so SetUp pins it to a point and TearDown puts the earlier one back.
class ResultFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the next line overwrites it; in the other order the earlier separator would
        // be lost.
        previousSeparator_ = DecimalSeparator();
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator(previousSeparator_); }

private:
    char previousSeparator_ = '.';
};

struct FreshRow {
    const char* result;
    TResultFormat format;
    const char* expected;
};

// Hexadecimal covers whole numbers up to 2^63-1, with negatives in 64-bit two's complement: -5 is
// 2^64-5, hence the final FB. In Roman, capitals count thousands: 4999999 is 4999 thousands,
// MMMMCMXCIX, then 999, cmxcix; 5000000 stays decimal. The scientific rows pad to three decimals
// but keep a fourth. A quantity with a unit passes unchanged, even 5.50'm' under Decimal.
TEST_F(ResultFormatTest, FreshResultTakesTheChosenForm) {
    const FreshRow rows[] = {
        {"255", Hexadecimal, "$FF"},
        {"-1", Hexadecimal, "$FFFFFFFFFFFFFFFF"},
        {"-5", Hexadecimal, "$FFFFFFFFFFFFFFFB"},
        {"0", Hexadecimal, "$0"},
        {"9223372036854775807", Hexadecimal, "$7FFFFFFFFFFFFFFF"},
        {"9223372036854775808", Hexadecimal, "9223372036854775808"},
        {"2.5", Hexadecimal, "2.5"},
        {"5'm'", Hexadecimal, "5'm'"},
        {"1999", Roman, "mcmxcix"},
        {"4000", Roman, "IV"},
        {"4999999", Roman, "MMMMCMXCIXcmxcix"},
        {"0", Roman, "0"},
        {"-5", Roman, "-5"},
        {"2.5", Roman, "2.5"},
        {"5000000", Roman, "5000000"},
        {"1234.5", Scientific, "1.2345E+03"},
        {"1", Scientific, "1.000E+00"},
        {"0.5", Scientific, "5.000E-01"},
        {"-0.00125", Scientific, "-1.250E-03"},
        {"5'm'", Scientific, "5'm'"},
        {"5.50", Decimal, "5.5"},
        {"007", Decimal, "7"},
        {"1E18", Decimal, "1E18"},
        {"0.333333333333333333", Decimal, "0.333333333333333333"},
        {"5.50'm'", Decimal, "5.50'm'"},
        {"INF", Decimal, "INF"},
    };
    for (const FreshRow& row : rows)
        EXPECT_EQ(FormatFreshResult(row.result, row.format, kDefaultScientificNotation), row.expected)
            << row.result << " as " << ResultFormatName(row.format);
}

// A missing exponent digit, a lone point, a comma while the separator is a point, and a trailing
// sign: such texts come back untouched in all four forms instead of raising.
TEST_F(ResultFormatTest, NumberTextsThatDoNotConvertStayAsTheyAre) {
    for (const char* text : {"1E", ".", "2,5", "1E5-"})
        for (TResultFormat format : {Decimal, Scientific, Hexadecimal, Roman})
            EXPECT_EQ(FormatFreshResult(text, format, kDefaultScientificNotation), text)
                << text << " as " << ResultFormatName(format);
}

// The notation sets the decimals, the letter's case and the exponent's width. With e- in place of
// E+ a positive exponent gets no sign, hence 1.23e03.
TEST_F(ResultFormatTest, ScientificFollowsTheNotationText) {
    EXPECT_EQ(FormatFreshResult("1234.5", Scientific, "0.0E+0"), "1.2E+3");
    EXPECT_EQ(FormatFreshResult("1234.5", Scientific, "0.00e-00"), "1.23e03");
}

TEST_F(ResultFormatTest, RegionalSeparatorIsReadAndWritten) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatFreshResult("1234,5", Scientific, kDefaultScientificNotation), "1,2345E+03");
    EXPECT_EQ(FormatFreshResult("5,50", Decimal, kDefaultScientificNotation), "5,5");
    EXPECT_EQ(ConvertShownResult("1,2345E+03", Scientific, Decimal, kDefaultScientificNotation), "1234,5");
}

struct ShownRow {
    const char* shown;
    TResultFormat previous;
    TResultFormat chosen;
    const char* expected;
};

// The previous form decides how the text is read, so an empty text is zero when leaving Roman but
// stays empty when leaving Decimal. Roman leaves some numbers in decimal, so a Roman source may
// also be -5. Text that does not read, such as iix, is returned as it is.
TEST_F(ResultFormatTest, ShownResultIsConverted) {
    const ShownRow rows[] = {
        {"$FF", Hexadecimal, Decimal, "255"},
        {"255", Decimal, Hexadecimal, "$FF"},
        {"$FFFFFFFFFFFFFFFF", Hexadecimal, Decimal, "-1"},
        {"$FF", Hexadecimal, Roman, "cclv"},
        {"$FF", Hexadecimal, Scientific, "2.550E+02"},
        {"2.5", Hexadecimal, Decimal, "2.5"},
        {"1.2345E+03", Scientific, Decimal, "1234.5"},
        {"1.2345E+03", Scientific, Hexadecimal, "1234.5"},
        {"1.000E+00", Scientific, Hexadecimal, "$1"},
        {"1234.5", Decimal, Scientific, "1.2345E+03"},
        {"5.000E-01", Scientific, Scientific, "5.000E-01"},
        {"cclv", Roman, Decimal, "255"},
        {"cclv", Roman, Hexadecimal, "$FF"},
        {"cclv", Roman, Scientific, "2.550E+02"},
        {"-5", Roman, Decimal, "-5"},
        {"0", Roman, Hexadecimal, "$0"},
        {"", Roman, Decimal, "0"},
        {"", Decimal, Hexadecimal, ""},
        {"", Decimal, Roman, ""},
        {"255", Decimal, Roman, "cclv"},
        {"cclv", Roman, Roman, "cclv"},
        {"5.50", Decimal, Decimal, "5.5"},
        {"5'm'", Decimal, Scientific, "5'm'"},
        {"iix", Roman, Decimal, "iix"},
        {"1E", Roman, Scientific, "1E"},
        {"1E", Hexadecimal, Decimal, "1E"},
    };
    for (const ShownRow& row : rows)
        EXPECT_EQ(ConvertShownResult(row.shown, row.previous, row.chosen, kDefaultScientificNotation), row.expected)
            << row.shown << " from " << ResultFormatName(row.previous) << " to " << ResultFormatName(row.chosen);
}

// The values are already in plain decimal form, since the comparison is exact: 5.50 would come
// back as 5.5. Under Roman, -7 and 123456789 stay decimal and must still be read back.
TEST_F(ResultFormatTest, EveryFormRoundTripsThroughDecimal) {
    for (const char* value : {"1", "255", "4999999", "-7", "123456789"}) {
        for (TResultFormat format : {Hexadecimal, Roman, Scientific}) {
            const std::string shown = FormatFreshResult(value, format, kDefaultScientificNotation);
            EXPECT_EQ(ConvertShownResult(shown, format, Decimal, kDefaultScientificNotation), value)
                << value << " via " << shown;
        }
    }
}

// A leading $ with a digit outside 0-F raises, unlike malformed text such as 1E, which is returned
// unchanged. FAIL is reached only when nothing was thrown.
TEST_F(ResultFormatTest, AnInvalidHexadecimalShownTextRaises) {
    try {
        ConvertShownResult("$G1", Hexadecimal, Decimal, kDefaultScientificNotation);
        FAIL() << "no error";
    } catch (const EQelExpression& error) {
        EXPECT_EQ(error.Message(), "Invalid hexadecimal operand");
    }
}

// Case does not matter, and hex and sci are accepted as short names, but decimals shows that a
// longer word starting with a known name is refused.
TEST_F(ResultFormatTest, FormatsByName) {
    const struct {
        const char* name;
        std::optional<TResultFormat> format;
    } rows[] = {
        {"decimal", Decimal}, {"Hexadecimal", Hexadecimal}, {"hex", Hexadecimal},
        {"ROMAN", Roman},     {"sci", Scientific},          {"scientific", Scientific},
        {"", std::nullopt},   {"octal", std::nullopt},      {"decimals", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(ResultFormatFromName(row.name), row.format) << row.name;
    for (TResultFormat format : {Decimal, Hexadecimal, Roman, Scientific})
        EXPECT_EQ(ResultFormatFromName(ResultFormatName(format)), format);
}

}  // namespace
}  // namespace sw
