// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Sumwright.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

#include "EngineOutcome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sw {
namespace {

using test::EvaluateOutcome;
using test::EvaluationCase;
using test::ExpectOutcomes;

// A unit must be non-empty, closed and the last thing in the operand. With a well-formed unit but
// no number before it, the complaint is about the missing operand instead.
TEST(OperandTest, WrittenUnitSyntax) {
    ExpectOutcomes({
        {"'m'", "Expression: Missing operand"},
        {"5'm", "Expression: Error with unit symbol"},
        {"5''", "Expression: Error with unit symbol"},
        {"5'", "Expression: Error with unit symbol"},
        {"5'm'x", "Expression: Error with unit symbol"},
        {"5'm'm'", "Expression: Error with unit symbol"},
        {"()'m'", "Expression: Missing operand"},
    });
}

// Factorials, hexadecimal, Roman numerals and constants are worked out before the unit applies:
// 3!'km' is 6 km and gives 6000'm', not the factorial of 3000. The unit text is put in a uniform
// order too, so s*m comes back as m*s.
TEST(OperandTest, WrittenUnitIsTheLastStage) {
    ExpectOutcomes({
        {"5'm'", "5'm'"},
        {"(2)'s*m'", "2'm*s'"},
        {"3!'km'", "6000'm'"},
        {"$A'km'", "10000'm'"},
        {"x'km'", "10000'm'"},
        {"PI'mm'", "0.00314159265358979324'm'"},
        {"5'mm*xyz'", "UnitConversion: Unit 'xyz' not found in any category"},
        // The unit stage comes after the number test.
        {"a'm'", "Expression: Invalid operand"},
        {"a'xyz'", "Expression: Invalid operand"},
    });
}

// A constant on its own returns its full 21-digit text, while an operator's result has 18 digits,
// as PI*2 shows. Case does not matter and a minus is accepted, but a digit next to the name makes
// it an unknown operand, not a product.
TEST(OperandTest, Constants) {
    ExpectOutcomes({
        {"pi", "3.14159265358979323846"},
        {"Pi", "3.14159265358979323846"},
        {"PI", "3.14159265358979323846"},
        {"-PI", "-3.14159265358979323846"},
        {"e", "2.71828182845904523539"},
        {"-E", "-2.71828182845904523539"},
        {"E2", "Expression: Invalid operand"},
        {"2E", "Expression: Invalid operand"},
        {"PI*2", "6.28318530717958648"},
    });
}

TEST(OperandTest, ConstantsUseTheRegionalSeparator) {
    SetDecimalSeparator(',');
    TQelSumwright engine;
    const std::string pi = EvaluateOutcome(engine, "PI");
    const std::string twoPi = EvaluateOutcome(engine, "PI*2");
    // The separator is a setting outside the engine, so it is put back before the checks; later
    // tests expect the point.
    SetDecimalSeparator('.');
    EXPECT_EQ(pi, "3,14159265358979323846");
    EXPECT_EQ(twoPi, "6,28318530717958648");
}

// Letters that no earlier stage claims are tried as a Roman numeral, so "mix" is 1000+9 = 1009.
// Unlike PI, a Roman numeral takes no minus.
TEST(OperandTest, NamesWithoutHookAreRomanNumeralsOrInvalid) {
    ExpectOutcomes({
        {"a", "Expression: Invalid operand"},
        {"x", "10"},
        {"mix", "1009"},
        {"xiv", "14"},
        {"-xiv", "Expression: Invalid operand"},
        {"iix", "Expression: Invalid operand"},
        {"2PI", "Expression: Invalid operand"},
        {"+PI", "Expression: Invalid operand"},
    });
}

// Factorials repeat from the left: 3!! is 6! = 720. For negative operands the sign follows parity,
// so -3! is -6 and (0-4)! is 24. Hexadecimal is converted first, making $F! equal to 15!. The
// result 1755! is beyond the long double range.
TEST(OperandTest, FactorialHexadecimalAndSign) {
    ExpectOutcomes({
        {"3!!", "720"},
        {"5!", "120"},
        {"0!", "1"},
        {"-3!", "-6"},
        {"(0-4)!", "24"},
        {"2.5!", "Expression: Factoral applicable to integers only"},
        {"1755!", "Expression: Result was too large"},
        {"!", "Expression: Missing operand"},
        {"$F!", "1307674368000"},
        {"$5*1", "5"},
        {"$FF", "255"},
        {"-$FF", "-255"},
        {"$", "Expression: Invalid hexadecimal operand"},
        {"$G1", "Expression: Invalid hexadecimal operand"},
        {"-SIN(1)", "Expression: Invalid operand"},
        {"-", "Expression: Invalid operand"},
    });
}

// The sign of a negative factorial depends on whether the number is odd. -1E30 does not fit a
// 64-bit integer, so finding that out fails with a general error before any "Result was too
// large".
TEST(OperandTest, FactorialParityBeyondSixtyFourBitsIsAGeneralError) {
    ExpectOutcomes({
        {"(0-1E30)!", "General: Invalid floating point operation"},
    });
}

// An empty operand is an error here, although a variable whose value is the empty text counts as 0
// in ValuesAreWholeExpressions.
TEST(OperandTest, OperandCalledDirectly) {
    TQelSumwright engine;
    EXPECT_EQ(engine.EvaluateOperand("5.50"), "5.50");
    EXPECT_EQ(engine.EvaluateOperand("--5"), "5");
    EXPECT_EQ(engine.EvaluateOperand("mcmxcix"), "1999");
    EXPECT_EQ(test::OutcomeOf([&] { return engine.EvaluateOperand(""); }), "Expression: Missing operand");
}

TEST(SplitUnitTest, CutsTheQuotedUnitOff) {
    std::string text = "1.25'm/s^2'";
    // Starts non-empty to show that the unit is overwritten and not appended to.
    std::string unit = "stale";
    TQelSumwright::SplitUnit(text, unit);
    EXPECT_EQ(text, "1.25");
    EXPECT_EQ(unit, "m/s^2");

    // The unit still holds "m/s^2" from the first call; a text without quotes has to clear it, or
    // the old unit would stick to the new number.
    text = "7";
    TQelSumwright::SplitUnit(text, unit);
    EXPECT_EQ(text, "7");
    EXPECT_EQ(unit, "");
}

TEST(ApplyConstantTest, OnlyWholeNames) {
    for (const std::string name : {"PIE", "EE", "P", ""}) {
        std::string text = name;
        TQelSumwright::ApplyConstant(text);
        EXPECT_EQ(text, name);
    }
}

// The window's hook, reduced to a table of names and value texts.
class OperandHookTest : public ::testing::Test {
protected:
    // Defining the same spelling again replaces the value, which one test uses to turn a harmless
    // name into a recursive one.
    void Define(const std::string& name, const std::string& value) { FVariables[name] = value; }

    // Every call returns the same engine and installs the hook again, so state an earlier
    // evaluation left in the engine would show in the next. Names match without regard to case,
    // and a text that matches none stays unchanged, which tells the engine that there is no
    // replacement. The two bracketed values make the hook throw instead.
    TQelSumwright& Engine() {
        FEngine.SetOnResolveOperand([this](std::string& text) {
            FSeen.push_back(text);
            for (const auto& [name, value] : FVariables) {
                if (SameTextNoCase(name, text)) {
                    if (value == "<expression error>") throw EQelExpression("handler failed");
                    if (value == "<formula error>") throw EQelFormula("handler refused");
                    text = value;
                    return;
                }
            }
        });
        return FEngine;
    }

    // Collects over all evaluations in a test and is not cleared, so comparing it whole only suits
    // a test with a single evaluation.
    std::vector<std::string> FSeen;

private:
    std::map<std::string, std::string> FVariables;
    TQelSumwright FEngine;
};

// The message lists the names from the first one asked for to the one that repeats, each as
// spelled where it was met. X2 leads to Q, whose value asks for x2; that counts as a repeat
// despite its case and gives X2:Q:x2.
TEST_F(OperandHookTest, RecursionChainsNameEveryStep) {
    Define("x", "y+1");
    Define("y", "x*2");
    Define("z", "z+1");
    Define("X2", "Q");
    Define("q", "x2*3");
    ExpectOutcomes(Engine(), {
                                 {"x", "Formula: x:y:x:Recursion encountered"},
                                 {"2+y", "Formula: y:x:y:Recursion encountered"},
                                 {"z", "Formula: z:z:Recursion encountered"},
                                 {"X2", "Formula: X2:Q:x2:Recursion encountered"},
                             });
}

// Returning the name itself must not count as recursion: the engine carries on as if there were no
// hook and ends with the invalid operand.
TEST_F(OperandHookTest, UnchangedTextIsNoReplacement) {
    Define("a", "a");
    ExpectOutcomes(Engine(), {{"a", "Expression: Invalid operand"}});
}

// A value is evaluated before it takes part in the outer expression. With w as 2+3, -w is -5 and
// w*2 is 10; pasting the text in would give 1 and 8.
TEST_F(OperandHookTest, SignsOfNamesAndValues) {
    Define("x", "-5");
    Define("w", "2+3");
    ExpectOutcomes(Engine(), {
                                 {"x", "-5"},
                                 {"-x", "5"},
                                 {"2*-x", "10"},
                                 {"3-x", "8"},
                                 {"-w", "-5"},
                                 {"w*2", "10"},
                             });
}

// The hook is asked before constants and Roman numerals are tried, but after function names are
// split off. So the variable SINE is not reached: SIN is taken first, and its argument E resolves
// to 5.
TEST_F(OperandHookTest, NamesHideConstantsAndRomanNumerals) {
    Define("E", "5");
    Define("xiv", "1.5");
    Define("SINE", "100");
    ExpectOutcomes(Engine(), {
                                 {"e", "5"},
                                 {"XIV", "1.5"},
                                 {"xiv*2", "3"},
                                 {"PI", "3.14159265358979323846"},
                                 // A function name wins over a variable: SINE is the sine of e (here 5).
                                 {"SINE", "-0.9589242746631385"},
                             });
}

// The factorial applies to the finished value, so r! is 9! = 362880. "2r" is looked up as one name
// and not found, whereas the parentheses in 2(r) make it 2*9 = 18.
TEST_F(OperandHookTest, ValuesAreWholeExpressions) {
    Define("r", "(1+2)*3");
    Define("v", "SIN(PI/6)");
    Define("empty", "");
    ExpectOutcomes(Engine(), {
                                 {"r", "9"},
                                 {"r!", "362880"},
                                 {"2r", "Expression: Invalid operand"},
                                 {"2(r)", "18"},
                                 {"v", "0.5"},
                                 {"empty", "0"},
                             });
}

TEST_F(OperandHookTest, HookSeesBodiesAfterFunctionsHexAndSign) {
    Define("y", "0");
    Define("n", "1");
    // SIN(0) gives 0, -n gives -1 and $10 is 16, so the sum is 15.
    EXPECT_EQ(EvaluateOutcome(Engine(), "SIN(y)+-n+$10"), "15");
    // The group's name and its value, SIN's argument and its value, the name
    // without its sign and its value, and the hexadecimal operand as decimal.
    EXPECT_EQ(FSeen, (std::vector<std::string>{"y", "0", "0", "0", "n", "1", "16"}));
}

// Expression errors from the hook pass unchanged even through x, while formula errors gain the
// name being resolved, as in "refused:". The chain from d0 to d1000 repeats no name, so it ends at
// the depth limit and not at the recursion check.
TEST_F(OperandHookTest, HandlerErrorsPassAndTheGuardIsRestored) {
    Define("bad", "<expression error>");
    Define("refused", "<formula error>");
    Define("x", "bad+1");
    Define("self", "self");
    Define("loop", "loop");
    Define("deep", "d0");
    for (int i = 0; i < 1000; ++i) Define("d" + std::to_string(i), "d" + std::to_string(i + 1));
    ExpectOutcomes(Engine(), {
                                 {"x", "Expression: handler failed"},
                                 {"refused", "Formula: refused:handler refused"},
                                 {"deep", "Expression: Expression is too deeply nested"},
                                 // After each error no name is left on the guard.
                                 {"loop*2", "Expression: Invalid operand"},
                                 {"bad", "Expression: handler failed"},
                             });
    // Until now loop stood for itself and was merely invalid. With a real cycle on the same
    // engine, the message must hold just the two loop entries; a name left over from the earlier
    // errors would change it.
    Define("loop", "1+loop");
    ExpectOutcomes(Engine(), {{"loop", "Formula: loop:loop:Recursion encountered"}});
}

// Fifty links resolve without reaching the depth limit: c50 is 0 and each step back adds 1, so c0
// is 50.
TEST_F(OperandHookTest, ChainsWithinTheLimitResolve) {
    for (int i = 0; i < 50; ++i) Define("c" + std::to_string(i), "c" + std::to_string(i + 1) + "+1");
    Define("c50", "0");
    ExpectOutcomes(Engine(), {{"c0", "50"}});
}

}  // namespace
}  // namespace sw
