// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one number text conversion in each direction: every operator of
// an expression writes its value with FloatToFullText and the next one reads
// it back with TryTextToFloat, so these two bound the engine's speed.

#include "util/NumberText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Measures what one conversion between long double and text costs for inputs of different size and
// shape. Each registered benchmark joins one value set to one of the loops Write, WriteGeneral,
// WriteFixed or Read. The sets live in function-local statics, so they are built on first use and
// then shared, and the read benchmarks get their texts from the same sets. Sets and texts are
// passed as arguments, hence finished before the timed loop begins.
constexpr std::size_t kSamples = 4096;

// Values with full 64-bit significands whose decimal exponents lie in [low, high].
std::vector<long double> Values(int low, int high) {
    // The fixed seed makes runs comparable: mt19937_64 yields the same numbers everywhere, though
    // uniform_int_distribution may map them to other exponents in another standard library.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponent(low, high);
    std::vector<long double> values;
    values.reserve(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i) {
        // The shift leaves 63 random bits, and the divisor is 2^63, so the quotient lies in [0, 1)
        // and the significand in [1, 2). A shifted draw of 2^62 gives 0.5, hence 1.5. Staying
        // below 10 keeps the decimal exponent equal to the one drawn next.
        const long double significand = 1 + static_cast<long double>(random() >> 1) / 9223372036854775808.0L;
        // Drawn in a later statement than the significand, which fixes the order of the two draws;
        // inside one expression it would be unspecified. The long double base matters too, since a
        // double power overflows beyond about 1E308.
        const long double value = significand * std::pow(10.0L, exponent(random));
        values.push_back(i % 2 ? -value : value);
    }
    return values;
}

// Whole numbers as the engine meets them most: 0 to 9999.
std::vector<long double> SmallIntegers() {
    std::vector<long double> values;
    // 7 shares no factor with 10000, so the 4096 values are all different while short and long
    // numbers mix: 0, 7, 14 up to 9996 at i = 1428, then 3 at i = 1429.
    for (std::size_t i = 0; i < kSamples; ++i) values.push_back(static_cast<long double>(i * 7 % 10000));
    return values;
}

// Short decimals as they are typed: 0.00 to 99.99.
std::vector<long double> TwoDecimals() {
    std::vector<long double> values;
    // The cast comes before the division, which therefore keeps the fraction: i = 1 gives 0.37, i
    // = 270 gives 99.9, and i = 271 wraps round to 0.27.
    for (std::size_t i = 0; i < kSamples; ++i) values.push_back(static_cast<long double>(i * 37 % 10000) / 100);
    return values;
}

std::vector<std::string> Texts(const std::vector<long double>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (long double value : values) texts.push_back(sw::FloatToFullText(value));
    return texts;
}

// Walks the set in a circle, so the result averages over the samples. `values` must not be empty,
// because the index is taken modulo its size; that small step is timed along with the conversion.
void Write(benchmark::State& state, const std::vector<long double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        // Without DoNotOptimize the compiler could drop a conversion whose text nobody uses.
        benchmark::DoNotOptimize(sw::FloatToFullText(values[i]));
        i = (i + 1) % values.size();
    }
    // One item per iteration, so the reported items per second are conversions per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void WriteGeneral(benchmark::State& state, const std::vector<long double>& values, int precision) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sw::FloatToGeneralText(values[i], precision));
        i = (i + 1) % values.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void WriteFixed(benchmark::State& state, const std::vector<long double>& values, int decimals) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sw::FloatToFixedText(values[i], decimals));
        i = (i + 1) % values.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void Read(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    long double value = 0;
    for (auto _ : state) {
        // Both the success flag and, below, the number itself are kept alive, so no part of the
        // parsing can be optimised away.
        benchmark::DoNotOptimize(sw::TryTextToFloat(texts[i], value));
        benchmark::DoNotOptimize(value);
        i = (i + 1) % texts.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

const std::vector<long double>& Ordinary() {
    static const std::vector<long double> values = Values(-6, 12);
    return values;
}
// Up to nearly 2E4910, still below the largest 80-bit long double of about 1.19E4932.
const std::vector<long double>& Huge() {
    static const std::vector<long double> values = Values(4890, 4910);
    return values;
}
// Down to 1E-4910, still above the smallest normal 80-bit long double of about 3.4E-4932, so no
// sample is subnormal.
const std::vector<long double>& Tiny() {
    static const std::vector<long double> values = Values(-4910, -4890);
    return values;
}
const std::vector<long double>& Integers() {
    static const std::vector<long double> values = SmallIntegers();
    return values;
}

const std::vector<long double>& Decimals() {
    static const std::vector<long double> values = TwoDecimals();
    return values;
}

void WriteOrdinary(benchmark::State& state) { Write(state, Ordinary()); }
void WriteNear1E4900(benchmark::State& state) { Write(state, Huge()); }
void WriteNear1EMinus4900(benchmark::State& state) { Write(state, Tiny()); }
void WriteSmallIntegers(benchmark::State& state) { Write(state, Integers()); }
void WriteTwoDecimals(benchmark::State& state) { Write(state, Decimals()); }
void WriteGeneral15Ordinary(benchmark::State& state) { WriteGeneral(state, Ordinary(), 15); }
void WriteFixed4Ordinary(benchmark::State& state) { WriteFixed(state, Ordinary(), 4); }
void ReadOrdinary(benchmark::State& state) {
    // Static because the library may call the function several times while it settles the
    // iteration count; the texts are made once.
    static const std::vector<std::string> texts = Texts(Ordinary());
    Read(state, texts);
}
void ReadTwoDecimals(benchmark::State& state) {
    static const std::vector<std::string> texts = Texts(Decimals());
    Read(state, texts);
}
void ReadNear1E4900(benchmark::State& state) {
    static const std::vector<std::string> texts = Texts(Huge());
    Read(state, texts);
}
void ReadNear1EMinus4900(benchmark::State& state) {
    static const std::vector<std::string> texts = Texts(Tiny());
    Read(state, texts);
}
void ReadSmallIntegers(benchmark::State& state) {
    static const std::vector<std::string> texts = Texts(Integers());
    Read(state, texts);
}

BENCHMARK(WriteOrdinary);
BENCHMARK(WriteNear1E4900);
BENCHMARK(WriteNear1EMinus4900);
BENCHMARK(WriteSmallIntegers);
BENCHMARK(WriteTwoDecimals);
BENCHMARK(WriteGeneral15Ordinary);
BENCHMARK(WriteFixed4Ordinary);
BENCHMARK(ReadOrdinary);
BENCHMARK(ReadTwoDecimals);
BENCHMARK(ReadNear1E4900);
BENCHMARK(ReadNear1EMinus4900);
BENCHMARK(ReadSmallIntegers);

}  // namespace
