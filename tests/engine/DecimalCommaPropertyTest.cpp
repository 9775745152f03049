// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Decimal Comma option changes nothing but the decimal mark: on random
// expressions, typed with "," or "." at random, the result the option shows is
// the engine's own result with "," for ".", and an error is the same error.
#include "engine/Sumwright.h"
#include "util/DecimalComma.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace sw {
namespace {

class RandomExpressions {
public:
    explicit RandomExpressions(unsigned seed) : FRandom(seed) {}

    // One expression in the engine's form, and the same as a user with the
    // option on may type it (each decimal mark "," or ".").
    std::pair<std::string, std::string> Next() {
        std::string engine;
        std::string typed;
        const int operands = Pick(1, 4);
        for (int i = 0; i < operands; ++i) {
            if (i > 0) Append(engine, typed, kOperators[Pick(0, std::size(kOperators) - 1)]);
            AppendOperand(engine, typed);
        }
        return {engine, typed};
    }

private:
    static constexpr const char* kOperators[] = {"+", "-", "*", "/", "^", "%"};
    static constexpr const char* kFunctions[] = {"sqrt", "sin", "ln", "abs", "int"};
    static constexpr const char* kUnits[] = {"'km'", "'mi'", "'m'", "'kg'", "'s'"};

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }

    static void Append(std::string& engine, std::string& typed, const std::string& text) {
        engine += text;
        typed += text;
    }

    void AppendNumber(std::string& engine, std::string& typed) {
        Append(engine, typed, std::to_string(Pick(0, 999)));
        if (Pick(0, 2) > 0) {
            engine += '.';
            typed += Pick(0, 3) > 0 ? ',' : '.';
            Append(engine, typed, std::to_string(Pick(0, 99999)));
        }
        if (Pick(0, 5) == 0) Append(engine, typed, "E" + std::to_string(Pick(-20, 20)));
    }

    void AppendOperand(std::string& engine, std::string& typed) {
        switch (Pick(0, 3)) {
            case 0:
                Append(engine, typed, std::string(kFunctions[Pick(0, std::size(kFunctions) - 1)]) + "(");
                AppendNumber(engine, typed);
                Append(engine, typed, ")");
                break;
            case 1:
                AppendNumber(engine, typed);
                Append(engine, typed, kUnits[Pick(0, std::size(kUnits) - 1)]);
                break;
            case 2:
                Append(engine, typed, "(");
                AppendNumber(engine, typed);
                Append(engine, typed, "-");
                AppendNumber(engine, typed);
                Append(engine, typed, ")");
                break;
            default: AppendNumber(engine, typed);
        }
    }

    std::mt19937 FRandom;
};

std::string Outcome(TQelSumwright& engine, const std::string& text, bool decimalComma) {
    try {
        const std::string result = engine.Evaluate(decimalComma ? DecimalCommaToEngine(text) : text);
        return decimalComma ? EngineToDecimalComma(result) : result;
    } catch (const std::exception& error) {
        return std::string("error: ") + error.what();
    }
}

TEST(DecimalCommaProperty, TheOptionShowsTheEnginesResultWithCommas) {
    TQelSumwright engine;
    RandomExpressions expressions(20261215);
    int evaluated = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto [plain, typed] = expressions.Next();
        const std::string expected = Outcome(engine, plain, false);
        const std::string shown = Outcome(engine, typed, true);
        if (expected.starts_with("error: "))
            EXPECT_EQ(shown, expected) << typed;
        else
            EXPECT_EQ(shown, EngineToDecimalComma(expected)) << typed;
        evaluated += expected.starts_with("error: ") ? 0 : 1;
    }
    // The generator must mostly make expressions that evaluate.
    EXPECT_GT(evaluated, 1000);
}

}  // namespace
}  // namespace sw
