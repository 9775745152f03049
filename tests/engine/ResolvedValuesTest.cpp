// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Sumwright.h"
#include "util/StringUtils.h"

#include "EngineOutcome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sw {
namespace {

using test::EvaluateOutcome;

// A hook over a table of names that counts how often it is asked.
class ResolvedValuesTest : public ::testing::Test {
protected:
    void Define(const std::string& name, const std::string& value) { FVariables[name] = value; }

    // x0 holding 1 and each x<k> holding x<k-1>+x<k-1>, up to x<levels>.
    void DefineDoublingChain(int levels) {
        Define("x0", "1");
        for (int k = 1; k <= levels; ++k) {
            const std::string previous = "x" + std::to_string(k - 1);
            Define("x" + std::to_string(k), previous + "+" + previous);
        }
    }

    TQelSumwright& Engine() {
        FEngine.SetOnResolveOperand([this](std::string& text) {
            // Counted before the search, so operands that match no name, such as the number 1,
            // count too; their text stays as it was.
            ++FHookCalls;
            for (const auto& [name, value] : FVariables) {
                if (SameTextNoCase(name, text)) {
                    text = value;
                    return;
                }
            }
        });
        return FEngine;
    }

    int FHookCalls = 0;
    TQelSumwright FEngine;

private:
    std::map<std::string, std::string> FVariables;
};

TEST_F(ResolvedValuesTest, DoublingChainIsEvaluatedOncePerName) {
    DefineDoublingChain(60);
    // x<k> is 2^k, so x60 is 1152921504606846976, shown rounded to 18 digits.
    EXPECT_EQ(EvaluateOutcome(Engine(), "x60"), "1.15292150460684698E18");
    // Each level asks for its two operands and the number 1 at the bottom once:
    // linear in the chain, where evaluating every use would ask 2^61 times.
    EXPECT_LE(FHookCalls, 2 * 61 + 2);
    EXPECT_EQ(EvaluateOutcome(Engine(), "x60-x59*2"), "0");
    EXPECT_EQ(EvaluateOutcome(Engine(), "x10*x10"), "1048576");
}

TEST_F(ResolvedValuesTest, WrittenUnitIsPartOfTheKey) {
    Define("d", "2");
    // d'km' is 2000 m and d'm' is 2 m, so a value kept under the name alone would be wrong for the
    // second use. The last row gives 2000 * 2000 * 2.
    const std::vector<test::EvaluationCase> cases{
        {"d'km'+d'm'", "2002'm'"},
        {"d+d'm'", "Expression: Operands must be same unit to add"},
        {"d'km'*d'km'*d", "8000000'm^2'"},
    };
    for (const test::EvaluationCase& row : cases) {
        EXPECT_EQ(EvaluateOutcome(Engine(), row.expression), row.expected) << "expression: " << row.expression;
    }
}

TEST_F(ResolvedValuesTest, NothingIsKeptBetweenEvaluations) {
    Define("x", "1");
    EXPECT_EQ(EvaluateOutcome(Engine(), "x+x"), "2");
    Define("x", "5");
    EXPECT_EQ(EvaluateOutcome(Engine(), "x+x"), "10");

    Define("d", "1'm'");
    EXPECT_EQ(EvaluateOutcome(Engine(), "d+d"), "2'm'");
    FEngine.UnitCategories().GetCategory("km").SelectUnit("km");
    EXPECT_EQ(EvaluateOutcome(Engine(), "d+d"), "0.002'km'");
}

TEST_F(ResolvedValuesTest, NothingIsKeptAfterAnError) {
    Define("x", "2");
    // x is already resolved to 2 when the division fails; if that value survived, the next x+x
    // would give 4 instead of 6.
    EXPECT_EQ(EvaluateOutcome(Engine(), "x+x+1/0"), "Expression: Division by zero undefined");
    Define("x", "3");
    EXPECT_EQ(EvaluateOutcome(Engine(), "x+x"), "6");
}

TEST_F(ResolvedValuesTest, RecursionIsStillReportedWithItsChain) {
    Define("x", "y+1");
    Define("y", "x*2");
    Define("z", "w+w+x");
    Define("w", "3");
    EXPECT_EQ(EvaluateOutcome(Engine(), "x"), "Formula: x:y:x:Recursion encountered");
    EXPECT_EQ(EvaluateOutcome(Engine(), "x+x"), "Formula: x:y:x:Recursion encountered");
    EXPECT_EQ(EvaluateOutcome(Engine(), "w*w+y"), "Formula: y:x:y:Recursion encountered");
    EXPECT_EQ(EvaluateOutcome(Engine(), "z"), "Formula: z:x:y:x:Recursion encountered");
    // A name used twice, the second time from within its own value.
    Define("a", "b+b");
    Define("b", "c");
    Define("c", "1+a");
    // b leads to c, c to 1+a, a to b+b, and there b is still being worked out, so the chain closes
    // on b.
    EXPECT_EQ(EvaluateOutcome(Engine(), "b*a"), "Formula: b:c:a:b:Recursion encountered");
}

}  // namespace
}  // namespace sw
