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

// Two spellings that must give the same outcome.
void ExpectSameOutcome(const std::string& a, const std::string& b) {
    // One engine serves both spellings. Outcomes are compared as texts, so the two must agree in
    // the last digit, or in the error if they fail.
    TQelSumwright engine;
    EXPECT_EQ(EvaluateOutcome(engine, a), EvaluateOutcome(engine, b)) << a << " and " << b;
}

// LOG(25) needs its parentheses, since LOG25 would be read as LOG2 of 5. ROUND moves halves away
// from zero, while TRUNC and INT cut towards zero. ARCTANH(1) has no finite value and yields
// 1.1E4932 instead of an error.
TEST(FunctionStageTest, ValuesOfFunctions) {
    ExpectOutcomes({
        {"SIN(PI)", "0"},
        {"SIN(PI/6)", "0.5"},
        {"COS(PI/2)", "0"},
        {"COS(PI)", "-1"},
        {"SINPI", "0"},
        {"ARCTANH(1)", "1.1E4932"},
        {"ARCCOSH(0.5)", "0"},
        {"TANH(6000)", "1"},
        {"LOG(100)", "2"},
        {"LOG(25)", "1.39794000867203761"},
        {"LOG2(8)", "3"},
        {"ROUND(2.5)", "3"},
        {"ROUND(0-2.5)", "-3"},
        {"TRUNC(0-2.7)", "-2"},
        {"INT(0-2.7)", "-2"},
        {"CEIL(0-2.5)", "-2"},
        {"FLOOR(0-2.5)", "-3"},
        {"FRAC(0-2.5)", "-0.5"},
        {"EXP1", "2.71828182845904524"},
    });
}

// The prefix tells the kinds of error apart. SEC, COSEC and CSC replace a division by zero with a
// message of their own, while COTAN and LN let the general one through. COSEC(PI) also counts as a
// division by zero because the sine is rounded to 0 first.
TEST(FunctionStageTest, ErrorsOfFunctions) {
    ExpectOutcomes({
        {"SEC(PI/2)", "Expression: Secant of pi/2 is undefined"},
        {"COSEC(0)", "Expression: Cosecant of 0 is undefined"},
        {"CSC(0)", "Expression: Cosecant of 0 is undefined"},
        {"COSEC(PI)", "Expression: Cosecant of 0 is undefined"},
        // A division by zero while SEC's argument is evaluated is SEC's error too.
        {"SECCOTAN0", "Expression: Secant of pi/2 is undefined"},
        {"COTAN(0)", "General: Floating point division by zero"},
        {"LN(0)", "General: Floating point division by zero"},
        {"LN(0-1)", "General: Invalid floating point operation"},
        {"ARCSIN(2)", "General: Invalid floating point operation"},
        {"EXP(12000)", "General: Floating point overflow"},
        {"SIN", "Expression: Missing operand"},
        {"SIN()", "Expression: Missing operand"},
        {"-SIN(0.5)", "Expression: Invalid operand"},
        {"SINa", "Expression: Invalid operand"},
    });
}

// A sign before a function name is invalid, so negative results are written as 0-SIN(0.5). The
// factorial belongs to the argument even behind a group: SIN(3)! is the sine of 3! = 6. Names nest
// without parentheses, so SINCOS0 is SIN(COS(0)) = SIN(1).
TEST(FunctionStageTest, SpellingsOfArguments) {
    ExpectSameOutcome("SIN0.5", "SIN(0.5)");
    ExpectSameOutcome("sin(0.5)", "SIN(0.5)");
    ExpectSameOutcome("SIN(-0.5)", "0-SIN(0.5)");
    ExpectSameOutcome("SIN-0.5", "0-SIN(0.5)");
    ExpectSameOutcome("SINCOS0", "SIN(1)");
    ExpectSameOutcome("SIN3!", "SIN(6)");
    ExpectSameOutcome("SIN(3)!", "SIN(6)");
    ExpectSameOutcome("COSH1", "COSH(1)");
    ExpectSameOutcome("SIN$1", "SIN(1)");
    ExpectSameOutcome("SINxiv", "SIN(14)");
}

// The value of (1/100000) is the text 1E-5, and behind the name it reads SIN1E-5. The exponent
// must stay part of the number there; splitting at the minus would subtract 5 from something else.
// The factor in SIN(1/100000)*2 must still apply to the sine and not to its argument.
TEST(FunctionStageTest, ExponentFormPastedAfterFunctionNames) {
    ExpectOutcomes({
        {"SIN(1/100000)", "9.9999999998E-6"},
        {"SIN1E-5", "9.9999999998E-6"},
        {"SIN(1/100000)*2", "1.99999999996E-5"},
        {"ABS(0-1/100000)", "1E-5"},
        {"ABS(0-1/100000)*2", "2E-5"},
        {"ABSABS(0-1/100000)", "1E-5"},
        {"LN(0-1/100000)", "General: Invalid floating point operation"},
        {"EXP(1/100000)", "1.00001000005000017"},
        // E itself stays the constant: SIN(E)-5.
        {"SINE-5", "-4.5892187094970913"},
    });
}

}  // namespace
}  // namespace sw
