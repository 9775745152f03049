// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal type of the operators: texts in and out, one rounding to
// 18 digits half to even, and the extended type's range.

#include "util/ExactDecimal.h"
#include "util/Exception.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sw {
namespace {

using Operation = std::function<ExactDecimal(const ExactDecimal&, const ExactDecimal&)>;

// The result text of `a op b`, or the fault's message.
std::string Outcome(const Operation& op, const char* a, const char* b) {
    // Reading the operands lies inside the try as well, so a malformed operand yields its
    // conversion message instead of ending the test.
    try {
        return ExactDecimalToText(op(TextToExactDecimal(a), TextToExactDecimal(b)));
    } catch (const Exception& error) {
        return error.Message();
    }
}

// Operands are texts because a floating point literal could not hold values such as 0.1 exactly.
// The expected text is either the written result or the message of the fault.
struct Row {
    const char* a;
    const char* b;
    const char* expected;
};

void ExpectRows(const Operation& op, std::initializer_list<Row> rows) {
    // Prints both operands on a mismatch, since the whole table shares this one line.
    for (const Row& row : rows) EXPECT_EQ(Outcome(op, row.a, row.b), row.expected) << row.a << " and " << row.b;
}

TEST(ExactDecimal, ReadsAndWritesNumberTexts) {
    const struct {
        const char* text;
        const char* written;
    } rows[] = {
        {"0", "0"},
        {"-0", "0"},
        {"007", "7"},
        {"5.50", "5.5"},
        {" -12.5 ", "-12.5"},
        {"+3", "3"},
        {"0.0001", "0.0001"},
        {"0.00001", "1E-5"},
        {"123456789012345678", "123456789012345678"},
        {"1E18", "1E18"},
        {"100000000000000000", "100000000000000000"},
        {"1.5e-30", "1.5E-30"},
        // Nineteen digits and more round once, half to even.
        {"1234567890123456785", "1.23456789012345678E18"},
        {"1234567890123456795", "1.2345678901234568E18"},
        {"12345678901234567850000001", "1.23456789012345679E25"},
        {"0.99999999999999999951", "1"},
        {"3.14159265358979323846", "3.14159265358979324"},
        // Below the smallest extended value a number reads as 0.
        {"1E-4952", "0"},
        {"3.6E-4951", "0"},
        {"1.18973149535723176E4932", "1.18973149535723176E4932"},
    };
    for (const auto& row : rows) EXPECT_EQ(ExactDecimalToText(TextToExactDecimal(row.text)), row.written) << row.text;
}

TEST(ExactDecimal, WritesWithTheRegionalSeparator) {
    SetDecimalSeparator(',');
    EXPECT_EQ(ExactDecimalToText(TextToExactDecimal("2,5")), "2,5");
    EXPECT_THROW(TextToExactDecimal("2.5"), EConvertError);
    // No fixture resets the separator here, and the tests after this one expect a point.
    SetDecimalSeparator('.');
}

TEST(ExactDecimal, RefusesWhatTextToFloatRefuses) {
    // The last text is one unit in the 18th digit above the largest value accepted in the table
    // above, so it marks the upper limit exactly.
    for (const char* text : {"", ".", "1E", "1E+", "2,5", "INF", "NAN", "1 2", "1E5000", "1.18973149535723177E4932"}) {
        ExactDecimal value;
        EXPECT_FALSE(TryTextToExactDecimal(text, value)) << text;
    }
    try {
        TextToExactDecimal("2,5");
        // Reached only if nothing was thrown; otherwise the missing exception would go unnoticed.
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'2,5' is not a valid floating point value");
    }
}

TEST(ExactDecimal, AddAndSubtract) {
    // The 18th digit of 1 is worth 1E-17, so adding 5E-18 is an exact tie and stays at the even 1,
    // while the slightly larger operand rounds up. With 1E100 that digit is worth 1E83, hence 5E82
    // against 5.1E82. In the last row the sum becomes 1.18973149535723177E4932, one step past the
    // range.
    ExpectRows(Add, {
                        {"0.1", "0.2", "0.3"},
                        {"1234.56", "-1234.5", "0.06"},
                        {"5", "-5", "0"},
                        {"-5", "3", "-2"},
                        {"3", "-5", "-2"},
                        {"999999999999999999", "1", "1E18"},
                        // Far below the 18 digits kept, only the tie is broken.
                        {"1", "5E-18", "1"},
                        {"1", "5.00000000000000001E-18", "1.00000000000000001"},
                        {"1E100", "1", "1E100"},
                        {"1E100", "5E82", "1E100"},
                        {"1E100", "5.1E82", "1.00000000000000001E100"},
                        {"1E-4000", "1E4000", "1E4000"},
                        {"1.18973149535723176E4932", "1E4915", "Floating point overflow"},
                    });
    // Just below a power of ten the 18th digit is ten times finer. 1E100 less 5.1E82 is
    // 9.999999999999999949E99, which rounds to a final 5, whereas the same amount added above
    // moved the result by a whole 1E83.
    ExpectRows(Subtract, {
                             {"100000.1", "100000", "0.1"},
                             {"3", "2.9", "0.1"},
                             {"1", "1E-30", "1"},
                             {"1E100", "1", "1E100"},
                             {"1E100", "5.1E82", "9.99999999999999995E99"},
                             {"0", "7", "-7"},
                             {"-1E-4950", "-1E-4950", "0"},
                         });
}

TEST(ExactDecimal, MultiplyAndDivide) {
    // The square of 999999999999999999 has 36 digits and is rounded only once, from the full
    // product. A product too small for the range becomes 0 without a fault, but 3.7E-4951 is still
    // within it and survives.
    ExpectRows(Multiply, {
                             {"1.1", "1.1", "1.21"},
                             {"4.35", "100", "435"},
                             {"-2", "3", "-6"},
                             {"-2", "0", "0"},
                             {"123456789", "987654321", "121932631112635269"},
                             {"999999999999999999", "999999999999999999", "9.99999999999999998E35"},
                             {"1E4932", "10", "Floating point overflow"},
                             {"1E-4000", "1E-4000", "0"},
                             {"3.7E-4951", "1", "3.7E-4951"},
                         });
    // 999999999999999999 / 2 ends in 9.5, and the odd 9 rounds up to 500000000000000000;
    // 999999999999999997 / 2 ends in 8.5 and keeps the even 8. Dividing by zero has two faults:
    // one for a nonzero dividend and another for 0 / 0.
    ExpectRows(Divide, {
                           {"1", "3", "0.333333333333333333"},
                           {"2", "3", "0.666666666666666667"},
                           {"-1", "8", "-0.125"},
                           {"1", "-7", "-0.142857142857142857"},
                           // An exact tie of the 19th digit goes to even.
                           {"999999999999999999", "2", "500000000000000000"},
                           {"999999999999999997", "2", "499999999999999998"},
                           {"1", "0", "Floating point division by zero"},
                           {"0", "0", "Invalid floating point operation"},
                           {"0", "5", "0"},
                           {"1E4932", "1E-10", "Floating point overflow"},
                       });
}

TEST(ExactDecimal, RemainderKeepsTheSignOfTheDividend) {
    // The remainder is what is left after the quotient is cut toward zero, so -7 and 3 give -1,
    // and the divisor's sign has no effect. It is exact at any distance: powers of 10 modulo 7
    // repeat every 6 steps, and 4000 leaves 4, so 1E4000 gives the same as 10000, which is 4.
    ExpectRows(Remainder, {
                              {"7", "3", "1"},
                              {"-7", "3", "-1"},
                              {"7", "-3", "1"},
                              {"5.5", "2", "1.5"},
                              {"0.3", "0.1", "0"},
                              {"99", "7", "1"},
                              {"1000", "7", "6"},
                              {"2", "7", "2"},
                              {"1E4000", "7", "4"},
                              {"123.456", "0.01", "0.006"},
                              {"5", "1E4000", "5"},
                              {"5", "0", "Floating point division by zero"},
                              {"0", "0", "Invalid floating point operation"},
                          });
}

TEST(ExactDecimal, TruncatedQuotientStaysInTheSixtyFourBitRange) {
    // Cuts toward zero, so -7 over 2 is -3 and not -4. The quotient 0.9 / 0.3 is exactly 3; a
    // binary quotient slightly below would be cut to 2. Results outside the range raise the
    // invalid operation fault, not overflow.
    ExpectRows(TruncatedQuotient, {
                                      {"7", "2", "3"},
                                      {"-7", "2", "-3"},
                                      {"0.9", "0.3", "3"},
                                      {"1", "3", "0"},
                                      {"1E18", "1", "1E18"},
                                      {"-9.2233720368547758E18", "1", "-9.2233720368547758E18"},
                                      {"9.2233720368547758E18", "-1", "-9.2233720368547758E18"},
                                      // 2^63 - 1 reads as 9.22337203685477581E18, past the range.
                                      {"9223372036854775807", "1", "Invalid floating point operation"},
                                      {"1E30", "1", "Invalid floating point operation"},
                                      {"1", "1E30", "0"},
                                      {"5", "0", "Floating point division by zero"},
                                  });
}

TEST(ExactDecimal, ComparesExactValues) {
    const auto compare = [](const char* a, const char* b) {
        return Compare(TextToExactDecimal(a), TextToExactDecimal(b));
    };
    // Equality is by value, so trailing zeros and a different exponent do not matter.
    EXPECT_EQ(compare("0.1", "0.10"), 0);
    EXPECT_EQ(compare("3", "300E-2"), 0);
    EXPECT_EQ(compare("-0", "0"), 0);
    // The difference lies in the 18th digit, the last one kept.
    EXPECT_EQ(compare("1", "1.00000000000000001"), -1);
    EXPECT_EQ(compare("-1", "-2"), 1);
    // The sign decides before the size does, however tiny the positive operand is.
    EXPECT_EQ(compare("-1", "1E-4000"), -1);
    // 99 is the larger digit string but 99E98 is only 9.9E99, so the exponents must be taken into
    // account before the digits are compared.
    EXPECT_EQ(compare("1E100", "99E98"), 1);
    EXPECT_EQ(compare("0", "-5"), 1);
}

}  // namespace
}  // namespace sw
