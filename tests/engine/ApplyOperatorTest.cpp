// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Sumwright.h"

#include "EngineOutcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// An operand may carry a unit in single quotes, as in 5'm/s'. `expected` is the resulting number
// text or, for a failure, the error's category, a colon and its message.
struct OperatorCase {
    std::string left;
    char op;
    std::string right;
    std::string expected;
};

// One engine serves all rows of a call, so a row that raises an error must leave it fit for the
// rows after it. ApplyOperator takes both operands first and the operator last, unlike the order
// in a row.
void ExpectOperatorOutcomes(const std::vector<OperatorCase>& cases) {
    TQelSumwright engine;
    for (const OperatorCase& row : cases) {
        EXPECT_EQ(test::OutcomeOf([&] { return engine.ApplyOperator(row.left, row.right, row.op); }), row.expected)
            << row.left << " " << row.op << " " << row.right;
    }
}

// Dividing zero by zero is reported as an invalid operation, any other division by zero as
// undefined. A logarithm to base 1 divides by ln 1 = 0, and a zeroth root needs the exponent 1/0,
// so both count as divisions by zero. A product too small to hold becomes 0 without an error.
TEST(ApplyOperatorTest, FaultsBecomeEngineErrors) {
    ExpectOperatorOutcomes({
        {"1", '/', "0", "Expression: Division by zero undefined"},
        {"0", '/', "0", "Expression: Operation invalid on real numbers"},
        {"1E4932", '*', "10", "Expression: Result was too large"},
        {"1E-4000", '*', "1E-4000", "0"},
        {"5", '%', "0", "Expression: Division by zero undefined"},
        {"1E30", '\\', "1", "Expression: Operation invalid on real numbers"},
        {"0", '^', "-1", "Expression: Division by zero undefined"},
        {"-8", '^', "0.333333333333333333", "Expression: Operation invalid on real numbers"},
        {"8", '_', "1", "Expression: Division by zero undefined"},
        {"0", '_', "2", "Expression: Division by zero undefined"},
        {"8", '`', "0", "Expression: Division by zero undefined"},
    });
}

// Integer division and modulus truncate toward zero, so -7\2 is -3 and -7%3 is -7 - (-2 * 3) = -1.
// Results are written anew in their shortest form, even where the value is unchanged: 5.50 + 0
// gives 5.5.
TEST(ApplyOperatorTest, ValuesAsNumberTexts) {
    ExpectOperatorOutcomes({
        {"7", '%', "3", "1"},
        {"-7", '%', "3", "-1"},
        {"5.5", '%', "2", "1.5"},
        {"7", '\\', "2", "3"},
        {"-7", '\\', "2", "-3"},
        {"2", '^', "0.5", "1.41421356237309505"},
        {"0", '^', "0", "1"},
        {"-2", '^', "3", "-8"},
        {"8", '_', "2", "3"},
        {"100", '_', "10", "2"},
        {"8", '`', "3", "2"},
        {"1", '/', "3", "0.333333333333333333"},
        {"5.50", '+', "0", "5.5"},
        {"0.00001", '*', "1", "1E-5"},
        {"2", '<', "3", "1"},
        {"3", '>', "3", "0"},
        {"3", '~', "3", "0"},
    });
}

// An operand that cannot be read keeps the General category instead of becoming an Expression
// error. 1E5000 is well formed but beyond the range of the number type, and a zero factor does not
// hide a malformed operand.
TEST(ApplyOperatorTest, ConversionFailuresAreNotTranslated) {
    ExpectOperatorOutcomes({
        {"abc", '+', "1", "General: 'abc' is not a valid floating point value"},
        {"1", '/', "1E5000", "General: '1E5000' is not a valid floating point value"},
        {"1E", '*', "0", "General: '1E' is not a valid floating point value"},
    });
}

// Sums need equal units, and a plain number does not match one with a unit. Comparisons accept
// different units but treat the operands as unequal: 1'm' < 2's' gives 0, and 1'm' ~ 1's' gives 1.
TEST(ApplyOperatorTest, UnitsOfSumsAndComparisons) {
    ExpectOperatorOutcomes({
        {"1'm'", '+', "2'm'", "3'm'"},
        {"5'm/s'", '-', "2'm/s'", "3'm/s'"},
        {"1'm'", '+', "1's'", "Expression: Operands must be same unit to add"},
        {"1'm'", '-', "1", "Expression: Operands must be same unit to subtract"},
        {"1'm'", '=', "1'm'", "1"},
        {"1'm'", '<', "2's'", "0"},
        {"1'm'", '~', "1's'", "1"},
        {"5'm'", '%', "2", "Expression: Mod not applicable to operands with units"},
        {"2", '^', "2'm'", "Expression: Exponent cannot have a unit"},
        {"2'm'", '^', "0.5", "Expression: Exponent must be an integer if operand has a unit"},
        {"8", '_', "2'm'", "Expression: Log base cannot have a unit"},
    });
}

// Exponents of the same unit add up, and a unit that reaches zero vanishes: m^-1*s^-1 times m
// leaves s^-1. The root by 0.5 is a square, so 4'm^2' becomes 16'm^4'. In the range rows 2 *
// 1073741824 = 2147483648, one more than a signed 32-bit integer holds.
TEST(ApplyOperatorTest, UnitsOfProductsQuotientsAndPowers) {
    ExpectOperatorOutcomes({
        {"2'm'", '*', "3's'", "6'm*s'"},
        {"2", '*', "3's^-1'", "6's^-1'"},
        {"1'm^-1*s^-1'", '*', "1'm'", "1's^-1'"},
        {"6'm/s'", '/', "2'm'", "3's^-1'"},
        {"6'm'", '/', "2'm'", "3"},
        {"1", '/', "4'm^2/s'", "0.25's/m^2'"},
        {"7'm'", '\\', "2's'", "3'm/s'"},
        {"2'm/s'", '^', "2", "4'm^2/s^2'"},
        {"2'm/s'", '^', "-1", "0.5's/m'"},
        {"2'm'", '^', "0", "1"},
        {"4'm^2'", '`', "0.5", "16'm^4'"},
        {"2'm'", '`', "-1", "0.5'm^-1'"},
        {"2'm'", '`', "0", "Expression: Division by zero undefined"},
        {"2'm^1073741824'", '*', "1'm^1073741824'", "Expression: Unit exponent out of range"},
        // A base of 1: the value is computed first, and 2 to that power is too large.
        {"1'm^2'", '^', "1073741824", "Expression: Unit exponent out of range"},
        {"1'zz'", '*', "1", "UnitConversion: Unit 'zz' not found in any category"},
    });
}

// The same operators, reached by parsing a whole expression. The doubled backslash is C++
// escaping; the engine sees -7\2, which is -3 whether the sign is applied before or after the
// division.
TEST(ApplyOperatorTest, ThroughTheEvaluator) {
    TQelSumwright engine;
    EXPECT_EQ(test::EvaluateOutcome(engine, "7%3"), "1");
    EXPECT_EQ(test::EvaluateOutcome(engine, "-7\\2"), "-3");
    EXPECT_EQ(test::EvaluateOutcome(engine, "8_2"), "3");
    EXPECT_EQ(test::EvaluateOutcome(engine, "8`3"), "2");
    EXPECT_EQ(test::EvaluateOutcome(engine, "1E4932*10"), "Expression: Result was too large");
}

}  // namespace
}  // namespace sw
