// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's cost against the length of the expression: long operand lists,
// many parenthesised groups, quantities with units, chains of names, and one
// megabyte of troublesome content, each of which must finish (with a result or
// an error) in well under a second.

#include "engine/Sumwright.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::string Repeated(std::string_view piece, std::size_t length) {
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) text += piece;
    return text;
}

// Evaluates `expression` once per iteration; an error is an outcome like a result.
void EvaluateRepeatedly(benchmark::State& state, const std::string& expression, sw::TQelSumwright& engine) {
    std::string outcome;
    for (auto _ : state) {
        try {
            outcome = engine.Evaluate(expression);
        } catch (const std::exception& error) {
            outcome = std::string("error: ") + error.what();
        }
        benchmark::DoNotOptimize(outcome);
    }
    state.SetLabel(outcome.substr(0, 48));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expression.size()));
}

void EvaluateRepeatedly(benchmark::State& state, const std::string& expression) {
    sw::TQelSumwright engine;
    EvaluateRepeatedly(state, expression, engine);
}

// 1+2*3-4/5+6*7-... with every precedence level in play.
void Operands(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const char operators[] = {'+', '*', '-', '/'};
    std::string expression = "1";
    for (std::size_t i = 1; i < count; ++i) {
        expression += operators[i % 4];
        expression += std::to_string(i % 9 + 1);
    }
    EvaluateRepeatedly(state, expression);
}
BENCHMARK(Operands)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ((((1+1)+1)+1)...): every group holds the value of the one inside it.
void NestedGroups(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    EvaluateRepeatedly(state, std::string(count, '(') + "1" + Repeated("+1)", 3 * count));
}
BENCHMARK(NestedGroups)->Arg(10000)->Unit(benchmark::kMillisecond);

// (2-1)(2-1)(2-1)...: groups side by side, joined by implicit "*".
void GroupsSideBySide(benchmark::State& state) {
    EvaluateRepeatedly(state, Repeated("(2-1)", 5 * static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(GroupsSideBySide)->Arg(10000)->Unit(benchmark::kMillisecond);

// SIN(SIN(SIN(...1))): function calls nested through groups, not recursion.
void NestedFunctionGroups(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    EvaluateRepeatedly(state, Repeated("SIN(", 4 * count) + "1" + std::string(count, ')'));
}
BENCHMARK(NestedFunctionGroups)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1'km/hr'+1'km/hr'+...: every operand is converted into the selected units.
void Quantities(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    EvaluateRepeatedly(state, "1'km/hr'" + Repeated("+1'km/hr'", 9 * (count - 1)));
}
BENCHMARK(Quantities)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1'km*mm*km*mm...*m/s*s*s...': one quantity whose unit text is a megabyte
// long; the factors of km and mm cancel in pairs, so the value stays near 1.
void MegabyteUnit(benchmark::State& state) {
    EvaluateRepeatedly(state, "1'" + Repeated("km*mm*", kMegabyte / 2) + "m/" + Repeated("s*", kMegabyte / 2) + "s'");
}
BENCHMARK(MegabyteUnit)->Unit(benchmark::kMillisecond);

// x0 holding 1 and each x<k> holding x<k-1>+x<k-1>: each name is evaluated
// once per evaluation, not once per use (2^N times).
void DoublingChain(benchmark::State& state) {
    const auto levels = static_cast<int>(state.range(0));
    std::map<std::string, std::string> variables{{"x0", "1"}};
    for (int k = 1; k <= levels; ++k) {
        const std::string previous = "x" + std::to_string(k - 1);
        variables["x" + std::to_string(k)] = previous + "+" + previous;
    }
    sw::TQelSumwright engine;
    engine.SetOnResolveOperand([&variables](std::string& text) {
        const auto found = variables.find(text);
        if (found != variables.end()) text = found->second;
    });
    EvaluateRepeatedly(state, "x" + std::to_string(levels), engine);
}
BENCHMARK(DoublingChain)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

void MegabyteOf(benchmark::State& state, std::string_view piece, std::string_view tail) {
    EvaluateRepeatedly(state, Repeated(piece, kMegabyte) + std::string(tail));
}
BENCHMARK_CAPTURE(MegabyteOf, Digits, "1234567890", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, Sums, "1+", "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, OpeningParentheses, "(", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, NestedGroups, "(", "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, FunctionNames, "SIN", "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, SignedFunctionNames, "SIN-", "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, FunctionNamesBeforeExponent, "SIN", "1E-5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, FactorialMarks, "!", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, Minus, "-", "5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, Quotes, "'", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, Exponents, "1E-", "5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, RomanNumerals, "M", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, HexDigits, "0", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MegabyteOf, Mixed, "(2-SIN(1E-5)*3!)^$1/", "1")->Unit(benchmark::kMillisecond);
// Number texts near the ends of the extended range are the dearest to write and read.
BENCHMARK_CAPTURE(MegabyteOf, ExtremeExponents, "1E4900*1+", "1")->Unit(benchmark::kMillisecond);
// Products of quantities: the unit's exponent grows with every operator.
BENCHMARK_CAPTURE(MegabyteOf, QuantityProducts, "1'm'*", "1'm'")->Unit(benchmark::kMillisecond);

}  // namespace
