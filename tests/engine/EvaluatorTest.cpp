// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Sumwright.h"

#include "EngineOutcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

using test::EvaluateOutcome;
using test::EvaluationCase;
using test::ExpectOutcomes;

// Text holding nothing but blanks, tabs or line breaks counts as "0" and not as a missing operand.
// Between tokens they vanish, so "1\t*\r\n4" evaluates as 1*4.
TEST(EvaluateTest, BlanksAndEmptyText) {
    ExpectOutcomes({
        {"", "0"},
        {"  \t ", "0"},
        {"\r\n", "0"},
        {" 1 + 2 ", "3"},
        {"1\t*\r\n4", "4"},
    });
}

// Matching goes by order and not by count: ")(" has one of each, yet its first mark already closes
// a group that was never opened.
TEST(EvaluateTest, Parentheses) {
    ExpectOutcomes({
        {"(", "Expression: Too many left parentheses"},
        {"((1)", "Expression: Too many left parentheses"},
        {")", "Expression: Too many right parentheses"},
        {")(", "Expression: Too many right parentheses"},
        {"(1))", "Expression: Too many right parentheses"},
        {"()", "Expression: Missing operand"},
        {"((2))", "2"},
        {"(1+2)*(3+4)", "21"},
        // A group's error comes before a later unmatched ")".
        {"(1/0))", "Expression: Division by zero undefined"},
        // A ")" without "(" is found before the text is evaluated flat.
        {"1/0)", "Expression: Too many right parentheses"},
    });
}

// A group next to an operand multiplies it, so "(2)3" is 6 and not 23. A sign after a group stays
// an operator: "(2)-1" is 1, where a factor -1 would give -2.
TEST(EvaluateTest, ImplicitMultiplicationAroundGroups) {
    ExpectOutcomes({
        {"2(3)", "6"},
        {"(2)3", "6"},
        {"(2)(3)", "6"},
        {"2(3)(4)", "24"},
        {"SIN(0)", "0"},
        {"sin(0)", "0"},
        {"2(PI)", "6.28318530717958648"},
        // "!" after a group is the factorial, not a factor.
        {"(3)!", "6"},
        {"(2)-1", "1"},
    });
}

// The value replaces the group with its sign attached, and that sign then belongs to the operand.
// "(0-2)^3" becomes -2^3, which is -8; "2-(0-3)" becomes 2--3, which is 5; "2--(0-3)" becomes
// 2---3, where one "--" pair cancels and 2-3 leaves -1.
TEST(EvaluateTest, NegativeGroupValuesPastedAsText) {
    ExpectOutcomes({
        {"(0-2)^3", "-8"},
        {"2*(0-3)", "-6"},
        {"2-(0-3)", "5"},
        {"2--(0-3)", "-1"},
    });
}

// Operators of one level apply from left to right, powers included: 2^3^2 is 8^2 = 64, not 2^9. A
// leading sign is part of the operand, so -2^2 is (-2)^2 = 4, whereas in 0-2^2 the minus is an
// operator and the power goes first. Comparisons yield 1 or 0 and can be compared again: 1<2=1
// becomes 1=1.
TEST(EvaluateTest, PrecedenceAndAssociativity) {
    ExpectOutcomes({
        {"1+2*3", "7"},
        {"2^3^2", "64"},
        {"8/2/2", "2"},
        {"-2^2", "4"},
        {"0-2^2", "-4"},
        {"2<3+1", "1"},
        {"1+1=2", "1"},
        {"2*3^2", "18"},
        {"10-2-3", "5"},
        {"2+3*4^2-1", "49"},
        {"1<2=1", "1"},
    });
}

// After an operator each "--" pair cancels and a single remaining minus negates the operand: 3---2
// is 3-2 = 1, while 3--2 is 3-(-2) = 5.
TEST(EvaluateTest, SignsInFrontOfOperands) {
    ExpectOutcomes({
        {"3--2", "5"},
        {"--5", "5"},
        {"3---2", "1"},
        {"2*-3", "-6"},
        {"2^-1", "0.5"},
        {"2*+5", "10"},
        {"1E-5*2", "2E-5"},
        {"1e+5*1", "100000"},
        {"2-1", "1"},
    });
}

// A lone operand reaches no operator, so its text is returned unconverted, trailing and leading
// zeros included. Adding 0 is enough to have it rewritten as a number.
TEST(EvaluateTest, OperandTextsComeBackAsTyped) {
    ExpectOutcomes({
        {"5.50", "5.50"},
        {"007", "007"},
        {"0.00001", "0.00001"},
        {"1E5", "1E5"},
        {"5.50+0", "5.5"},
    });
}

// Each operator's result is rounded to 18 digits before the next one reads it: 1/3 gives eighteen
// 3s, times 3 gives eighteen 9s, and that differs from 1. The notation switches to an exponent
// when the integer part needs more than 18 digits (10^18) and for small values such as 0.00001,
// but not yet for 0.0001.
TEST(EvaluateTest, ResultsAreEighteenDigitNumberTexts) {
    ExpectOutcomes({
        {"1/3*3", "0.999999999999999999"},
        {"0.00001*1", "1E-5"},
        {"0.0001*1", "0.0001"},
        {"10^18", "1E18"},
        {"10^17", "100000000000000000"},
        {"0.1+0.2=0.3", "1"},
        {"1/3*3=1", "0"},
    });
}

// The search for an operator starts at an operand's second character. In "*2", and after the first
// "*" of "2**3", the star therefore becomes part of the operand text, which makes it invalid and
// not missing.
TEST(EvaluateTest, MissingAndInvalidOperands) {
    ExpectOutcomes({
        {"2*", "Expression: Missing operand"},
        {"*2", "Expression: Invalid operand"},
        {"2**3", "Expression: Invalid operand"},
        {"1+a", "Expression: Invalid operand"},
    });
}

// A bad or absent operand is reported even when a failing division stands to its left. Among
// operators, the first one applied decides the message.
TEST(EvaluateTest, OperandErrorsComeBeforeOperatorErrors) {
    ExpectOutcomes({
        {"1/0+a", "Expression: Invalid operand"},
        {"1/0*2+", "Expression: Missing operand"},
        {"1/0+0/0", "Expression: Division by zero undefined"},
        {"0/0+1/0", "Expression: Operation invalid on real numbers"},
        // An operator applies once the next one does not bind tighter...
        {"1/0+(0-1)^0.5", "Expression: Division by zero undefined"},
        {"1+0^(0-1)*(0-1)^0.5", "Expression: Division by zero undefined"},
        // ...so a tighter one after it goes first.
        {"1-(0-1)^0.5/0", "Expression: Operation invalid on real numbers"},
    });
}

TEST(EvaluateTest, ConversionFailuresAreGeneralErrors) {
    ExpectOutcomes({
        {"1E5000*1", "General: '1E5000' is not a valid floating point value"},
        {"1,5*2", "General: '1,5' is not a valid floating point value"},
    });
}

// The sizes are far beyond ordinary input, to show that neither length nor the number of groups
// exhausts the engine.
TEST(EvaluateTest, LongExpressionsAndManyGroups) {
    TQelSumwright engine;
    std::string sum = "1";
    for (int i = 1; i < 100000; ++i) sum += "+1";
    EXPECT_EQ(EvaluateOutcome(engine, sum), "100000");

    // Parentheses do not use up the nesting limit: 10000 levels work here, while 5000 factorial
    // marks are refused in EngineWorksAgainAfterAnError.
    const std::string nested = std::string(10000, '(') + "1" + std::string(10000, ')');
    EXPECT_EQ(EvaluateOutcome(engine, nested), "1");

    // Each group is worth 1 and neighbouring groups multiply, so the product stays 1 however many
    // there are.
    std::string sideBySide;
    for (int i = 0; i < 10000; ++i) sideBySide += "(2-1)";
    EXPECT_EQ(EvaluateOutcome(engine, sideBySide), "1");

    EXPECT_EQ(EvaluateOutcome(engine, std::string(1 << 20, '(')), "Expression: Too many left parentheses");
    // 1 << 20 is even, so the minus signs cancel in pairs and leave 5; an odd count would leave
    // -5.
    EXPECT_EQ(EvaluateOutcome(engine, std::string(1 << 20, '-') + "5"), "5");
}

// Names and marks chained without parentheses each need the value of the rest first. Such chains
// must end in an ordinary expression error, which the window can show, and not in a stack
// overflow.
TEST(EvaluateTest, DeepNestingIsRefusedInsteadOfCrashing) {
    std::string functions;
    for (int i = 0; i < 20000; ++i) functions += "SIN";
    std::string marks = "3" + std::string(20000, '!');
    ExpectOutcomes({
        {functions + "1", "Expression: Expression is too deeply nested"},
        {marks, "Expression: Expression is too deeply nested"},
    });
}

// The values cannot fail by themselves: ABS keeps 2 at 2, and 0! is 1, as is 1! for each of the
// 100 marks after it. An error here can therefore only come from a limit set too low.
TEST(EvaluateTest, NestingWithinTheLimitWorks) {
    std::string functions;
    for (int i = 0; i < 100; ++i) functions += "ABS";
    ExpectOutcomes({
        {functions + "(0-2)", "2"},
        {"0!" + std::string(100, '!'), "1"},
    });
}

// Both evaluations share one engine, so nesting state left behind by the refused expression would
// show up in the second one.
TEST(EvaluateTest, EngineWorksAgainAfterAnError) {
    TQelSumwright engine;
    EXPECT_EQ(EvaluateOutcome(engine, "3" + std::string(5000, '!')), "Expression: Expression is too deeply nested");
    EXPECT_EQ(EvaluateOutcome(engine, "ABS(0-2)!"), "2");
}

// True means that the second operator must be applied before the first. Equal levels give false,
// which is what makes evaluation run from left to right. The rows put ^ _ ` first, then * / % \,
// then + -, and the comparisons last.
TEST(NextBindsTighterTest, FourLevelsTightestFirst) {
    struct Row {
        char a, b;
        bool tighter;
    };
    const std::vector<Row> rows{
        {'^', '^', false},
        {'^', '*', false},
        {'_', '`', false},
        {'`', '+', false},
        {'*', '^', true},
        {'%', '_', true},
        {'/', '`', true},
        {'\\', '*', false},
        {'*', '+', false},
        {'+', '*', true},
        {'-', '\\', true},
        {'+', '^', true},
        {'-', '+', false},
        {'+', '<', false},
        {'<', '+', true},
        {'=', '^', true},
        {'~', '=', false},
        {'>', '<', false},
        // A comparison is followed by anything but a comparison.
        {'<', 'x', true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TQelSumwright::NextBindsTighter(row.a, row.b), row.tighter) << row.a << " then " << row.b;
    }
}

// Only the first argument needs a known level: 'x' throws here, yet the table above accepts it as
// the operator following '<'.
TEST(NextBindsTighterTest, UnknownOperatorHasNoLevel) {
    for (char a : {'x', '!', '('}) {
        // OutcomeOf needs a text, so the bool is converted; a missing exception would show as "0"
        // or "1" in the failure message.
        EXPECT_EQ(test::OutcomeOf([&] { return std::to_string(TQelSumwright::NextBindsTighter(a, '+')); }),
                  "Expression: Operator's level in order of operations could not be determined");
    }
}

}  // namespace
}  // namespace sw
