// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outcome of an evaluation as one comparable text: the result, or the
// error's kind and message, so that a table row also checks which kind of
// error the window would see ("Expression: Missing operand",
// "General: Floating point division by zero").

#include "engine/Sumwright.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace sw::test {

template <class Evaluation>
std::string OutcomeOf(Evaluation&& evaluation) {
    try {
        return evaluation();
    } catch (const EQelExpression& error) {
        return "Expression: " + error.Message();
    } catch (const EQelFormula& error) {
        return "Formula: " + error.Message();
    } catch (const EQelUnitConversion& error) {
        return "UnitConversion: " + error.Message();
    } catch (const Exception& error) {
        return "General: " + error.Message();
    }
}

inline std::string EvaluateOutcome(TQelSumwright& engine, std::string_view expression) {
    return OutcomeOf([&] { return engine.Evaluate(expression); });
}

struct EvaluationCase {
    std::string expression;
    std::string expected;
};

// Checks every row with the same engine, naming the expression of a row that fails.
inline void ExpectOutcomes(TQelSumwright& engine, const std::vector<EvaluationCase>& cases) {
    for (const EvaluationCase& row : cases) {
        EXPECT_EQ(EvaluateOutcome(engine, row.expression), row.expected) << "expression: " << row.expression;
    }
}

// The same with a new engine: the built-in catalogue and its start selections (m, s, N, deg, B).
inline void ExpectOutcomes(const std::vector<EvaluationCase>& cases) {
    TQelSumwright engine;
    ExpectOutcomes(engine, cases);
}

}  // namespace sw::test
