// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// EvaluateFlat keeps each operand's text as it was read or written and cuts
// its unit off once; these check it against the text steps taken one by one
// (EvaluateOperand on each operand, then ApplyOperator from left to right).
#include "engine/Sumwright.h"
#include "util/NumberText.h"

#include "EngineOutcome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sw {
namespace {

using test::EvaluateOutcome;
using test::OutcomeOf;

// Operands joined by operators that apply from left to right (each operator
// binds no tighter than the one before it).
struct LeftToRightCase {
    std::vector<std::string> operands;
    std::string operators;
};

std::string Joined(const LeftToRightCase& row) {
    std::string expression = row.operands.front();
    for (std::size_t i = 0; i < row.operators.size(); ++i) expression += row.operators[i] + row.operands[i + 1];
    return expression;
}

std::string StepByStep(TQelSumwright& engine, const LeftToRightCase& row) {
    return OutcomeOf([&] {
        std::string value = engine.EvaluateOperand(row.operands.front());
        for (std::size_t i = 0; i < row.operators.size(); ++i) {
            value = engine.ApplyOperator(value, engine.EvaluateOperand(row.operands[i + 1]), row.operators[i]);
        }
        return value;
    });
}

void ExpectSameAsStepByStep(TQelSumwright& engine, const std::vector<LeftToRightCase>& rows) {
    for (const LeftToRightCase& row : rows) {
        const std::string expression = Joined(row);
        EXPECT_EQ(EvaluateOutcome(engine, expression), StepByStep(engine, row)) << "expression: " << expression;
    }
}

TEST(FlatEvaluationTest, WrittenResultsReadBackAsTheTextSteps) {
    TQelSumwright engine;
    ExpectSameAsStepByStep(engine, {
                                       {{"1", "3", "3"}, "/*"},
                                       {{"2", "3", "7", "11"}, "/*/"},
                                       {{"-3.5", "-2'm'", "1'm'"}, "*+"},
                                       {{"5'km'", "2'm'", "4's'"}, "*/"},
                                       {{"2'm'", "2", "3'm^2'"}, "^-"},
                                       {{"10'ft'", "3'in'", "0.5'm'"}, "--"},
                                       {{"1'm'", "100'cm'"}, "="},
                                       {{"7'm'", "2'm'"}, "%"},
                                       {{"9", "0.5", "-1E-5"}, "^*"},
                                       {{"SIN1", "COS1", "2'm'"}, "/*"},
                                       {{"1", "0", "2"}, "/+"},
                                       {{"1'm'", "1's'"}, "+"},
                                   });
}

TEST(FlatEvaluationTest, WrittenResultsReadBackWithTheRegionalSeparator) {
    SetDecimalSeparator(',');
    TQelSumwright engine;
    const std::vector<LeftToRightCase> rows = {
        {{"1,5", "2,25", "0,125"}, "*-"},
        {{"1", "3", "3"}, "/*"},
        {{"2,5'km'", "0,5'hr'"}, "/"},
    };
    std::vector<std::string> flat;
    std::vector<std::string> stepByStep;
    for (const LeftToRightCase& row : rows) {
        flat.push_back(EvaluateOutcome(engine, Joined(row)));
        stepByStep.push_back(StepByStep(engine, row));
    }
    SetDecimalSeparator('.');
    EXPECT_EQ(flat, stepByStep);
}

// A group's value takes the group's place as text, moved down over it when it
// is the group's own plain number.
TEST(FlatEvaluationTest, GroupValuesTakeTheGroupsPlace) {
    TQelSumwright engine;
    const struct {
        std::string withGroups, written;
    } rows[] = {
        {"2(--3)4", "2*3*4"},
        {"(7)", "7"},
        {"-(-3)", "--3"},
        {"((1.5))2", "1.5*2"},
        {"SIN(0.5)(2)", "SIN0.5*2"},
        {"(1/3)(3)", "0.333333333333333333*3"},
        {"(2'm')(3)", "2'm'*3"},
        {"(1E5)-3", "1E5-3"},
        {"(2)!", "2!"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EvaluateOutcome(engine, row.withGroups), EvaluateOutcome(engine, row.written))
            << "expression: " << row.withGroups;
    }
}

// A name's value is evaluated while the operands before it are held: the
// nested evaluation must leave them as they were.
TEST(FlatEvaluationTest, OperandsSurviveNamesEvaluatedInBetween) {
    const std::map<std::string, std::string> names = {
        {"x", "(2+3)*4'm'"},
        {"y", "x/(1'm'+x)"},
    };
    TQelSumwright engine;
    engine.SetOnResolveOperand([&](std::string& text) {
        if (const auto found = names.find(text); found != names.end()) text = found->second;
    });
    const struct {
        std::string withNames, written;
    } rows[] = {
        {"1'm'+(x-2'm')*3", "1'm'+(((2+3)*4'm')-2'm')*3"},
        {"2/3*y+1/3", "2/3*(((2+3)*4'm')/(1'm'+((2+3)*4'm')))+1/3"},
        {"(y)(x)(1/7)", "(((2+3)*4'm')/(1'm'+((2+3)*4'm')))*((2+3)*4'm')*(1/7)"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EvaluateOutcome(engine, row.withNames), EvaluateOutcome(engine, row.written))
            << "expression: " << row.withNames;
    }
}

}  // namespace
}  // namespace sw
