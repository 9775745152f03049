// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Sumwright.h"

#include "EngineOutcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// Tests the static conversions between decimal, hexadecimal and Roman numerals, each of which
// rewrites a string in place. ExpectConversions gives every row a fresh copy and compares what is
// left in it, so a row can expect a converted text, the same text where the conversion does not
// apply, or an error with its kind in front. Two further tests feed the output of one conversion
// to its opposite and expect the starting decimal back.
struct ConversionCase {
    std::string text;
    std::string expected;
};

// Takes any callable that accepts a std::string by reference. The copy is made inside the lambda
// because the rows are const, and OutcomeOf turns a raised error into text that the same
// comparison can check.
template <class Conversion>
void ExpectConversions(Conversion conversion, const std::vector<ConversionCase>& cases) {
    for (const ConversionCase& row : cases) {
        const std::string outcome = test::OutcomeOf([&] {
            std::string text = row.text;
            conversion(text);
            return text;
        });
        EXPECT_EQ(outcome, row.expected) << "text: " << row.text;
    }
}

// Only "$" or "-$" at the start marks a hexadecimal text; others stay as they are. The digits are
// read as a signed 64-bit pattern, so $FFFFFFFFFFFFFFFF is -1, and the minus applies afterwards,
// turning -$FFFFFFFFFFFFFFFF into 1. Leading zeros do not count towards the width, but a one
// followed by sixteen zeros needs 65 bits and raises the error.
TEST(HexToDecimalTest, Table) {
    ExpectConversions(TQelSumwright::HexToDecimal,
                      {
                          {"$ff", "255"},
                          {"$FF", "255"},
                          {"-$FF", "-255"},
                          {"$0", "0"},
                          {"$7FFFFFFFFFFFFFFF", "9223372036854775807"},
                          {"$8000000000000000", "-9223372036854775808"},
                          {"$FFFFFFFFFFFFFFFF", "-1"},
                          {"-$FFFFFFFFFFFFFFFF", "1"},
                          {"$00000000000000000001", "1"},
                          {"$10000000000000000", "Expression: Invalid hexadecimal operand"},
                          {"$", "Expression: Invalid hexadecimal operand"},
                          {"-$", "Expression: Invalid hexadecimal operand"},
                          {"$G1", "Expression: Invalid hexadecimal operand"},
                          {"$1G", "Expression: Invalid hexadecimal operand"},
                          {"$-1", "Expression: Invalid hexadecimal operand"},
                          {"12", "12"},
                          {"x$1", "x$1"},
                          {"--$1", "--$1"},
                      });
}

TEST(RomanToDecimalTest, Table) {
    ExpectConversions(
        TQelSumwright::RomanToDecimal,
        {
            {"xiv", "14"},  {"XIV", "14000"}, {"mcmxcix", "1999"}, {"Icmxcix", "1999"}, {"mV", "4000"},
            {"IV", "4000"}, {"vl", "45"},     {"ld", "450"},       {"iiii", "4"},       {"MMMMM", "5000000"},
            {"", "0"},      {"iix", "iix"},   {"ixv", "ixv"},      {"ixc", "ixc"},      {"vx", "vx"},
            {"ic", "ic"},   {"x1", "x1"},     {"1x", "1x"},        {"-x", "-x"},
        });
}

TEST(RomanLetterValueTest, LowerCaseUsualUpperCaseThousandfold) {
    const std::string lower = "ivxlcdm";
    const int values[] = {1, 5, 10, 50, 100, 500, 1000};
    for (std::size_t i = 0; i < lower.size(); ++i) {
        EXPECT_EQ(TQelSumwright::RomanLetterValue(lower[i]), values[i]) << lower[i];
        // The arithmetic on char yields an int, so it is cast back before the call.
        const char upper = static_cast<char>(lower[i] - 'a' + 'A');
        EXPECT_EQ(TQelSumwright::RomanLetterValue(upper), values[i] * 1000) << upper;
    }
    // Zero stands for "no Roman letter", which callers can tell apart because the real values
    // start at 1.
    for (char c : {'a', 'Z', '1', '$', '\0'}) EXPECT_EQ(TQelSumwright::RomanLetterValue(c), 0) << c;
}

// Whole numbers from 1 to 4999999 are written; others stay as they are. Thousands use lower-case m
// up to 3000 and upper-case letters from 4000, so 4500 is IV for 4000 plus d for 500. In 4999999
// the thousands 4999 need four M, as no larger letter exists. Hexadecimal input is converted
// first: $FF is 255 and gives cclv, and its errors pass through.
TEST(DecimalToRomanTest, Table) {
    ExpectConversions(TQelSumwright::DecimalToRoman, {
                                                         {"1", "i"},
                                                         {"4", "iv"},
                                                         {"1000", "m"},
                                                         {"1999", "mcmxcix"},
                                                         {"3000", "mmm"},
                                                         {"4000", "IV"},
                                                         {"4500", "IVd"},
                                                         {"7000", "VII"},
                                                         {"13000", "XIII"},
                                                         {"101000", "CI"},
                                                         {"4999", "IVcmxcix"},
                                                         {"4999999", "MMMMCMXCIXcmxcix"},
                                                         {"$FF", "cclv"},
                                                         {"5000000", "5000000"},
                                                         {"0", "0"},
                                                         {"-5", "-5"},
                                                         {"2.5", "2.5"},
                                                         {"abc", "abc"},
                                                         {"99999999999", "99999999999"},
                                                         {"$G", "Expression: Invalid hexadecimal operand"},
                                                     });
}

TEST(DecimalToRomanTest, EveryWritableNumberReadsBack) {
    std::string text;
    std::string roman;
    // The bound is the largest number DecimalToRoman writes. A text it left alone would also
    // compare equal at the end, so the written forms themselves are pinned by the table above.
    for (int n = 1; n <= 4999999; ++n) {
        const std::string decimal = std::to_string(n);
        text = decimal;
        TQelSumwright::DecimalToRoman(text);
        // Kept because the next call overwrites the text, and the failure message needs the Roman
        // form.
        roman = text;
        TQelSumwright::RomanToDecimal(text);
        // Checked without an assertion per number, which would dominate the run.
        if (text != decimal) FAIL() << decimal << " was written " << roman << " and read back as " << text;
    }
}

// Negative numbers become their 64-bit two's complement, so -5 is 2^64-5 and ends in FB. The
// smallest 64-bit value, -9223372036854775808, stays decimal, and conversion starts one above it.
// Fractions, exponents and a leading plus are left unchanged, while "007" and "-0" lose their
// extra characters.
TEST(DecimalToHexTextTest, Table) {
    ExpectConversions(TQelSumwright::DecimalToHexText, {
                                                           {"0", "$0"},
                                                           {"-0", "$0"},
                                                           {"255", "$FF"},
                                                           {"007", "$7"},
                                                           {"-1", "$FFFFFFFFFFFFFFFF"},
                                                           {"-5", "$FFFFFFFFFFFFFFFB"},
                                                           {"9223372036854775807", "$7FFFFFFFFFFFFFFF"},
                                                           {"-9223372036854775807", "$8000000000000001"},
                                                           {"9223372036854775808", "9223372036854775808"},
                                                           {"-9223372036854775808", "-9223372036854775808"},
                                                           {"2.5", "2.5"},
                                                           {"1E5", "1E5"},
                                                           {"+5", "+5"},
                                                       });
}

// Negative values survive because both directions use the same 64-bit pattern: -1 becomes sixteen
// F digits, which read back as -1. The list holds only plain spellings, since "007" would return
// as "7".
TEST(DecimalToHexTextTest, HexToDecimalReadsTheTextsBack) {
    for (const std::string decimal : {"0", "1", "-1", "255", "-5", "9223372036854775807", "-9223372036854775807"}) {
        std::string text = decimal;
        TQelSumwright::DecimalToHexText(text);
        TQelSumwright::HexToDecimal(text);
        EXPECT_EQ(text, decimal);
    }
}

}  // namespace
}  // namespace sw
