// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/NumberText.h"
#include "values/CalculatorValue.h"
#include "values/NumericValues.h"

#include <gtest/gtest.h>

#include <string>

namespace sw::values {
namespace {

// Checks how typed text becomes an integer, a numeric, a currency amount or a calculator result,
// and how that value is shown again. Rows pair a text and field properties with the expected
// canonical text, or with kFails where the parse must be refused. The field parsers go through
// Shown, which folds both outcomes into one string; the calculator rows carry a message of their
// own, because the formula engine words its errors itself.
constexpr char kFails[] = "fails";

// The decimal separator lives outside the fixture and outlasts a test. It is reset on both sides,
// so the comma test needs no cleanup and a test elsewhere in the program does not inherit the
// comma.
class NumericValues : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

// The message is compared only on a refusal, so a row that fails for a different reason than the
// caller names is reported here, although the returned text would still match kFails.
std::string Shown(const TValueParse& parse, const char* message) {
    if (!parse.valid) {
        EXPECT_EQ(parse.message, message);
        return kFails;
    }
    return parse.canonical;
}

// For an integer, Digits limits the length including the minus: "-12345678" fits 9, "-123456789"
// does not. For a numeric it is the number of decimals, and the defaults leave 19 - 9 = 10 places
// before the point.
TQelPropNumeric Prop(int digits = 9, int size = 19) {
    TQelPropNumeric prop;
    prop.Digits = digits;
    prop.Size = size;
    return prop;
}

TEST_F(NumericValues, IntegerKeepsMinusSignsAndDigits) {
    TQelPropNumeric high = Prop();
    high.Range.High = 100;
    TQelPropNumeric unlimited = Prop(0);
    // Characters other than digits and minus signs are dropped before the number is judged, so
    // "12x4" is 124, while the kept minus makes "1-2" fail. The limits are symmetric: -2147483648
    // is refused although an int could hold it. The control character literal is split in two
    // because "\x01" followed by 2 would be read as one longer hex escape.
    const struct {
        std::string text;
        TQelPropNumeric prop;
        std::string shown;
    } cases[] = {
        {"12x4", Prop(), "124"},
        {" -17 ", Prop(), "-17"},
        {"1-2", Prop(), kFails},
        {"--1", Prop(), kFails},
        {"-", Prop(), kFails},
        {"2147483647", unlimited, "2147483647"},
        {"-2147483647", unlimited, "-2147483647"},
        {"-2147483648", unlimited, kFails},
        {"2147483648", unlimited, kFails},
        {"99999999999999999999", unlimited, kFails},
        {std::string(100000, '9'), unlimited, kFails},
        {"123456789", Prop(), "123456789"},
        {"1234567890", Prop(), kFails},
        {"-12345678", Prop(), "-12345678"},
        {"-123456789", Prop(), kFails},
        {"100", high, "100"},
        {"101", high, kFails},  // the range counts even while not enabled
        {"1\x01"
         "2\x7f",
         Prop(), "12"},
    };
    for (const auto& c : cases) {
        const TValueParse parse = ParseInteger(c.text, false, c.prop);
        EXPECT_EQ(Shown(parse, "Invalid integer value"), c.shown) << c.text.substr(0, 30);
        if (parse.valid) {
            EXPECT_EQ(std::to_string(parse.integer), c.shown);
        }
    }
}

TEST_F(NumericValues, EmptyTextsFollowAllowNull) {
    // "abc" counts as empty for an integer, since nothing is left once the letters are dropped.
    // isNull stays true even when null is not allowed; only valid and the message change.
    for (const bool allowNull : {false, true}) {
        for (const TValueParse& parse :
             {ParseInteger("", allowNull, Prop()), ParseInteger("abc", allowNull, Prop()),
              ParseNumeric("", allowNull, Prop(), false), ParseNumeric("", allowNull, Prop(), true)}) {
            EXPECT_EQ(parse.valid, allowNull);
            EXPECT_TRUE(parse.isNull);
            EXPECT_EQ(parse.message, allowNull ? "" : "A value must be entered");
        }
    }
    EXPECT_FALSE(ParseInteger("5", false, Prop()).isNull);
}

TEST_F(NumericValues, NumericAndCurrencyTexts) {
    TQelPropNumeric range = Prop();
    // The upper bound comes before the lower one: 11 is refused, and -10, exactly on the bound, is
    // accepted.
    range.Range = {true, 10, -10};
    // Halves round away from zero: with no decimals -1.5 becomes -2 and 2.5 becomes 3. Currency
    // text without a point counts cents, so "1234" is 12.34 but "12.5" is 12.50. With -1 digits
    // and size 0 neither limit applies and 15 significant digits are shown.
    const struct {
        std::string text;
        TQelPropNumeric prop;
        bool currency;
        std::string shown;
    } cases[] = {
        {"1.23456789049", Prop(), false, "1.23456789"},
        {"12345678901", Prop(), false, kFails},  // not below 10^10
        {"9999999999", Prop(), false, "9999999999"},
        {"-1.5", Prop(0), false, "-2"},
        {"2.5", Prop(0), false, "3"},
        {"1.5E3", Prop(), false, "1500"},
        {"+7", Prop(), false, "7"},
        {" 7 ", Prop(), false, "7"},
        {"1,5", Prop(), false, kFails},  // the decimal separator here is "."
        {"1 5", Prop(), false, kFails},
        {"E5", Prop(), false, kFails},
        {"1.2.3", Prop(), false, kFails},
        {"-", Prop(), false, kFails},
        {"1E99999", Prop(), false, kFails},
        {"1E300", Prop(-1, 0), false, "1E300"},
        {"123456789012345678", Prop(-1, 0), false, "1.23456789012346E17"},
        {"11", range, false, kFails},
        {"-10", range, false, "-10"},
        {std::string(100000, '1'), Prop(), false, kFails},
        {"1234", Prop(), true, "12.34"},
        {"12.5", Prop(), true, "12.50"},
        {"-0.1", Prop(), true, "-0.10"},
        {"abc", Prop(), true, kFails},
    };
    for (const auto& c : cases) {
        const TValueParse parse = ParseNumeric(c.text, false, c.prop, c.currency);
        EXPECT_EQ(Shown(parse, "Invalid numeric value"), c.shown) << c.text.substr(0, 30);
        // Holds for refused rows too: unlike the integer parser, this one does not reduce "abc" to
        // an empty text.
        EXPECT_FALSE(parse.isNull);
    }
}

TEST_F(NumericValues, CurrencyWithACommaSeparatorCountsCentsWithoutAFullStop) {
    SetDecimalSeparator(',');
    // Only a full stop marks a whole amount, so 12,34 is taken as cents: 12.34 / 100 = 0.1234,
    // shown as 0,12.
    EXPECT_EQ(ParseNumeric("12,34", false, Prop(), true).canonical, "0,12");
    EXPECT_EQ(ParseNumeric("1250", false, Prop(), true).canonical, "12,50");
}

TEST_F(NumericValues, StoredValueIsTheRoundedDecimal) {
    // An exact comparison: the stored number must be the one its shown text reads back as, without
    // the typed 049 at the end.
    EXPECT_EQ(ParseNumeric("1.23456789049", false, Prop(), false).number, TextToFloat("1.23456789"));
}

TEST_F(NumericValues, CalculatorShowsTheComputedNumberOrTheFormulasMessage) {
    formulator::TQelFormulator formulator;
    // Rewrites the operand in place. A name it does not know stays as it was, which is how "y"
    // ends as an invalid operand.
    formulator.OnResolveOperand = [](std::string& operand) {
        if (operand == "x") operand = "5";
    };
    // An empty formula is 0 here, not null. 100000*100000 is 10^10, which the formula can compute
    // but the field refuses, while 1E4000*1E4000 is stopped by the formula, with its message. The
    // 50000 nested parentheses check that depth alone is no error.
    const struct {
        std::string text;
        std::string shown;
        std::string message;
    } cases[] = {
        {"2*(3+4)", "14", ""},
        {"", "0", ""},
        {"   ", "0", ""},
        {"x^2", "25", ""},
        {"1/3", "0.333333333", ""},
        {"1/0", kFails, "Division by zero undefined"},
        {"2*", kFails, "Missing operand"},
        {"y", kFails, "Invalid operand"},
        {"(2", kFails, "Too many left parentheses"},
        {"100000*100000", kFails, "Invalid numeric value"},  // beyond the field's size
        {std::string(100000, '9'), kFails, "Invalid numeric value"},
        {std::string(50000, '(') + "2" + std::string(50000, ')'), "2", ""},
        {"1E4000*1E4000", kFails, "Result was too large"},
    };
    for (const auto& c : cases) {
        // One formulator serves all rows, so an error in one must leave nothing behind that spoils
        // the next.
        const TValueParse parse = ParseCalculator(formulator, c.text, Prop());
        EXPECT_EQ(parse.valid ? parse.canonical : kFails, c.shown) << c.text;
        EXPECT_EQ(parse.message, c.message) << c.text;
    }
}

}  // namespace
}  // namespace sw::values
