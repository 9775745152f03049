// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Arithmetic.h"
#include "engine/Errors.h"
#include "util/Exception.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// The number text of what `compute` returns, or the message of what it raises.
template <class Compute>
std::string Outcome(Compute compute) {
    // Exception is the base of the errors expected here, so a row can state a message in place of
    // a value. Anything else thrown escapes and fails the test.
    try {
        return FloatToFullText(compute());
    } catch (const Exception& error) {
        return error.Message();
    }
}

// Operands are kept as text and read with TextToFloat, so they reach long double without first
// being rounded to double.
struct OperatorRow {
    char op;
    const char* a;
    const char* b;
    const char* expected;
};

// The operands are read outside Outcome, so a mistyped number in a table fails the test instead of
// passing as a row's result. `sameUnit` holds for every row of the call.
void ExpectOperatorRows(const std::vector<OperatorRow>& rows, bool sameUnit) {
    for (const OperatorRow& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " " + row.op + " " + row.b);
        const long double a = TextToFloat(row.a);
        const long double b = TextToFloat(row.b);
        EXPECT_EQ(Outcome([&] { return OperatorValue(row.op, a, b, sameUnit); }), row.expected);
    }
}

// For '_' the first operand is the number and the second the base; for '`' the second is the
// degree, so 16`0.5 is 16^(1/0.5) = 16^2 = 256 and 27`-3 is 1/3. A negative number is refused even
// for an odd root, although -2 cubed is -8, while '^' accepts it with a whole exponent. 1_1 is ln
// 1 / ln 1 = 0/0 and so invalid rather than a division by zero.
TEST(OperatorValue, PowerLogarithmAndRoot) {
    ExpectOperatorRows(
        {
            {'^', "2", "0.5", "1.41421356237309505"},
            {'^', "0", "0", "1"},
            {'^', "0", "-1", "Floating point division by zero"},
            {'^', "-8", "0.333333333333333333", "Invalid floating point operation"},
            {'^', "-2", "3", "-8"},
            {'^', "2", "-2", "0.25"},
            {'^', "10", "5000", "Floating point overflow"},
            {'_', "8", "2", "3"},
            {'_', "100", "10", "2"},
            {'_', "8", "1", "Floating point division by zero"},
            {'_', "0", "2", "Floating point division by zero"},
            {'_', "-8", "2", "Invalid floating point operation"},
            {'_', "8", "-2", "Invalid floating point operation"},
            // The operand's fault is the one reported, before the base's.
            {'_', "0", "-2", "Floating point division by zero"},
            {'_', "1", "1", "Invalid floating point operation"},
            {'`', "8", "3", "2"},
            {'`', "16", "4", "2"},
            {'`', "16", "0.5", "256"},
            {'`', "27", "-3", "0.333333333333333333"},
            {'`', "8", "0", "Floating point division by zero"},
            {'`', "-8", "3", "Invalid floating point operation"},
        },
        true);
}

// The remainder takes the sign of the first operand: 7 % -3 is 7 - (-2 * -3) = 1. 1E4932 % 1E-10
// overflows because the quotient is too large, though a remainder would be small. The quotient of
// '\' must fit a signed 64-bit integer: -9223372036854775808 is the lowest that does, and
// 9223372036854775808 is one too many.
TEST(OperatorValue, ModulusProductAndDivisions) {
    ExpectOperatorRows(
        {
            {'%', "7", "3", "1"},
            {'%', "-7", "3", "-1"},
            {'%', "7", "-3", "1"},
            {'%', "5.5", "2", "1.5"},
            {'%', "5", "0", "Floating point division by zero"},
            {'%', "0", "0", "Invalid floating point operation"},
            {'%', "1E4932", "1E-10", "Floating point overflow"},
            {'*', "2", "3", "6"},
            {'*', "1E4932", "10", "Floating point overflow"},
            {'*', "1E-4000", "1E-4000", "0"},
            {'/', "1", "3", "0.333333333333333333"},
            {'/', "1", "0", "Floating point division by zero"},
            {'/', "0", "0", "Invalid floating point operation"},
            {'/', "1E4000", "1E-4000", "Floating point overflow"},
            {'\\', "7", "2", "3"},
            {'\\', "-7", "2", "-3"},
            {'\\', "7", "-2", "-3"},
            {'\\', "0.5", "1", "0"},
            {'\\', "9.2E18", "1", "9.2E18"},
            {'\\', "-9223372036854775808", "1", "-9.22337203685477581E18"},
            {'\\', "9223372036854775808", "1", "Invalid floating point operation"},
            {'\\', "1E30", "1", "Invalid floating point operation"},
            {'\\', "1", "0", "Floating point division by zero"},
            {'\\', "0", "0", "Invalid floating point operation"},
        },
        true);
}

// The largest long double is about 1.19E4932, so 1E4932 fits and twice that does not, in either
// direction. A term of 1E-30 lies far below the last digit held beside 1 and vanishes without an
// error.
TEST(OperatorValue, SumAndDifference) {
    ExpectOperatorRows(
        {
            {'+', "0.1", "0.2", "0.3"},
            {'+', "1E4932", "1E4932", "Floating point overflow"},
            {'-', "5", "7", "-2"},
            {'-', "-1E4932", "1E4932", "Floating point overflow"},
            {'-', "1", "1E-30", "1"},
        },
        true);
}

// Equality has no tolerance: 0.3 and 0.30000000000000001 differ in the 17th decimal, which long
// double still tells apart.
TEST(OperatorValue, ComparisonsOfSameUnits) {
    ExpectOperatorRows(
        {
            {'<', "1", "2", "1"},
            {'<', "2", "2", "0"},
            {'=', "0.3", "0.3", "1"},
            {'=', "0.3", "0.30000000000000001", "0"},
            {'>', "3", "2", "1"},
            {'>', "-3", "2", "0"},
            {'~', "1", "2", "1"},
            {'~', "2", "2", "0"},
        },
        true);
}

// With `sameUnit` false the values no longer matter: '~' gives 1 and the other comparisons give 0,
// even for 1 against 1.
TEST(OperatorValue, DifferentUnitsCompareAsUnequal) {
    ExpectOperatorRows(
        {
            {'<', "1", "2", "0"},
            {'=', "1", "1", "0"},
            {'>', "3", "2", "0"},
            {'~', "1", "1", "1"},
            {'~', "1", "2", "1"},
        },
        false);
}

// The tables above compare messages; this pins the exception classes that callers can catch. At
// this level the faults are still the general arithmetic ones, while the ApplyOperator tests
// expect them reworded as Expression errors.
TEST(OperatorValue, FaultsAreTheGeneralErrors) {
    EXPECT_THROW(OperatorValue('/', 1, 0, true), EZeroDivide);
    EXPECT_THROW(OperatorValue('\\', 1e30L, 1, true), EInvalidOp);
    EXPECT_THROW(OperatorValue('*', 1e4932L, 10, true), EOverflow);
}

// `u` and `v` are the units of the first and second operand, empty for a plain number. `b` is the
// value of the second operand; the first operand's value plays no part in the unit rules.
struct UnitRow {
    char op;
    const char* u;
    const char* v;
    const char* b;
    const char* expected;  // the exponent returned, or the message raised
};

// The number returned is the power to which the first operand's unit is raised: b for '^' and 1/b
// for '`', so a root by 0.5 gives 2 and a root by 3 fails because 1/3 is not whole. It is 0 for
// the other operators, and also for '^' and '`' when there is no unit, where a fractional exponent
// is allowed. Unit names are case-sensitive, so m and M do not add. If both operands of '_' have
// units, the base is reported.
TEST(CheckOperatorUnits, RulesOfEachOperator) {
    const std::vector<UnitRow> rows{
        {'+', "m", "m", "1", "0"},
        {'+', "m", "s", "1", "Operands must be same unit to add"},
        {'+', "", "m", "1", "Operands must be same unit to add"},
        {'+', "m", "M", "1", "Operands must be same unit to add"},
        {'-', "m/s", "m/s", "1", "0"},
        {'-', "m", "", "1", "Operands must be same unit to subtract"},
        {'%', "m", "", "2", "Mod not applicable to operands with units"},
        {'%', "", "s", "2", "Mod not applicable to operands with units"},
        {'%', "", "", "2", "0"},
        {'_', "m", "s", "2", "Log base cannot have a unit"},
        {'_', "", "s", "2", "Log base cannot have a unit"},
        {'_', "m", "", "2", "Log operand cannot have a unit"},
        {'_', "", "", "2", "0"},
        {'^', "m", "s", "2", "Exponent cannot have a unit"},
        {'^', "", "s", "2", "Exponent cannot have a unit"},
        {'^', "m", "", "2", "2"},
        {'^', "m", "", "-3", "-3"},
        {'^', "m", "", "0", "0"},
        {'^', "m", "", "0.5", "Exponent must be an integer if operand has a unit"},
        // Written with 15 significant digits the exponent is whole.
        {'^', "m", "", "2.0000000000000001", "2"},
        {'^', "m", "", "2.00000000000001", "Exponent must be an integer if operand has a unit"},
        {'^', "m", "", "-2147483647", "-2147483647"},
        {'^', "m", "", "2147483648", "Exponent must be an integer if operand has a unit"},
        {'^', "m", "", "1E20", "Exponent must be an integer if operand has a unit"},
        {'^', "", "", "0.5", "0"},
        {'`', "m", "s", "2", "Exponent cannot have a unit"},
        {'`', "m^2", "", "0.5", "2"},
        {'`', "m", "", "-1", "-1"},
        {'`', "m", "", "0.333333333333333333", "3"},
        {'`', "m", "", "3", "Exponent must be an integer if operand has a unit"},
        {'`', "m", "", "0", "Floating point division by zero"},
        {'`', "", "", "0", "0"},
        {'*', "m", "s", "2", "0"},
        {'/', "m", "s", "2", "0"},
        {'\\', "m", "s", "2", "0"},
        {'<', "m", "s", "2", "0"},
        {'~', "m", "", "2", "0"},
    };
    for (const UnitRow& row : rows) {
        SCOPED_TRACE(std::string(row.u) + " " + row.op + " " + row.v + " with b = " + row.b);
        std::string outcome;
        // The base class is caught because the rows mix engine errors with the plain division by
        // zero.
        try {
            outcome = std::to_string(CheckOperatorUnits(row.op, row.u, row.v, TextToFloat(row.b)));
        } catch (const Exception& error) {
            outcome = error.Message();
        }
        EXPECT_EQ(outcome, row.expected);
    }
}

// The classes matter as well as the messages: a broken unit rule is an EQelExpression, which sets
// it apart from an arithmetic fault.
TEST(CheckOperatorUnits, UnitRuleErrorsAreEngineErrors) {
    EXPECT_THROW(CheckOperatorUnits('+', "m", "s", 1), EQelExpression);
    EXPECT_THROW(CheckOperatorUnits('^', "m", "", 0.5L), EQelExpression);
    // The root of zero is an arithmetic fault, reported as a division by zero.
    EXPECT_THROW(CheckOperatorUnits('`', "m", "", 0), EZeroDivide);
}

struct FactorialRow {
    const char* x;
    const char* expected;
};

// A negative whole number multiplies up from itself to -1, so its size is that of the positive
// factorial and its sign follows parity: -3 gives -6 and -4 gives 24. 1754 is the largest argument
// that fits, since 1.98E4930 * 1755 is about 3.47E4933 and the limit is near 1.19E4932. -1E18
// still passes the parity test and is then too large, while -1E19 lies below the 64-bit minimum of
// about -9.22E18 and fails in that test.
TEST(Factorial, ValuesAndErrors) {
    const std::vector<FactorialRow> rows{
        {"0", "1"},
        {"1", "1"},
        {"5", "120"},
        {"20", "2.43290200817664E18"},
        {"-1", "-1"},
        {"-2", "2"},
        {"-3", "-6"},
        {"-4", "24"},
        // Each step is rounded to 64 bits: the exact 1754! would show ...006.
        {"1754", "1.97926189010501005E4930"},
        {"-1754", "1.97926189010501005E4930"},
        {"-1753", "-1.12842753141676742E4927"},
        {"1755", "Result was too large"},
        {"-1755", "Result was too large"},
        {"2.5", "Factoral applicable to integers only"},
        {"-2.5", "Factoral applicable to integers only"},
        {"0.5", "Factoral applicable to integers only"},
        // Far beyond 1754 the answer needs no long loop.
        {"1E18", "Result was too large"},
        {"-1E18", "Result was too large"},
        {"9223372036854775807", "Result was too large"},
        {"1E4000", "Result was too large"},
        // The parity test of a negative value beyond the 64-bit range.
        {"-1E19", "Invalid floating point operation"},
    };
    for (const FactorialRow& row : rows) {
        SCOPED_TRACE(std::string(row.x) + "!");
        const long double x = TextToFloat(row.x);
        EXPECT_EQ(Outcome([&] { return Factorial(x); }), row.expected);
    }
}

// An argument that is too large or not whole raises an engine error, but one whose parity cannot
// be tested raises the general EInvalidOp, so a handler for EQelExpression alone would not cover
// them all.
TEST(Factorial, ErrorClasses) {
    EXPECT_THROW(Factorial(1755), EQelExpression);
    EXPECT_THROW(Factorial(2.5L), EQelExpression);
    EXPECT_THROW(Factorial(-1e19L), EInvalidOp);
}

// The range is lopsided: -2^63 is accepted while 2^63 is not. The L suffix is needed, because as a
// double 9223372036854775807 would round up to 2^63 and fall outside. The 64-bit mantissa of long
// double holds these limits and their neighbours exactly.
TEST(TruncToInt64, TruncatesTowardZeroWithinTheRange) {
    EXPECT_EQ(TruncToInt64(2.7L), 2);
    EXPECT_EQ(TruncToInt64(-2.7L), -2);
    EXPECT_EQ(TruncToInt64(9223372036854775807.0L), INT64_MAX);
    EXPECT_EQ(TruncToInt64(-9223372036854775808.0L), INT64_MIN);
    EXPECT_THROW(TruncToInt64(9223372036854775808.0L), EInvalidOp);
    EXPECT_THROW(TruncToInt64(-9223372036854775809.0L), EInvalidOp);
}

}  // namespace
}  // namespace sw
