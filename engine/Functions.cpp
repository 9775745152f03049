// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Functions.h"

#include "engine/Arithmetic.h"
#include "util/Exception.h"
#include "util/FloatMath.h"
#include "util/Fpu.h"
#include "util/StringUtils.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace sw {

namespace {

constexpr std::string_view kSecantZero = "Secant of pi/2 is undefined";
constexpr std::string_view kCosecantZero = "Cosecant of 0 is undefined";

// Tried in this order: a longer name stands before the shorter name it begins
// with (LOG2 before LOG, COSH before COS), so COSH1 is the hyperbolic cosine.
constexpr bool kAngle = true;
constexpr std::array<BuiltInFunction, 27> kFunctions{{
    {"LOG2", {}},
    {"LOG", {}},
    {"LN", {}},
    {"ARCTANH", {}},
    {"ARCTAN", {}},
    {"COTAN", {}, kAngle},
    {"TANH", {}},
    {"TAN", {}, kAngle},
    {"ARCCOSH", {}},
    {"ARCCOS", {}},
    {"SEC", kSecantZero, kAngle},
    {"COSEC", kCosecantZero, kAngle},
    {"CSC", kCosecantZero, kAngle},
    {"COSH", {}},
    {"COS", {}, kAngle},
    {"ARCSINH", {}},
    {"ARCSIN", {}},
    {"SINH", {}},
    {"SIN", {}, kAngle},
    {"CEIL", {}},
    {"FLOOR", {}},
    {"FRAC", {}},
    {"ABS", {}},
    {"ROUND", {}},
    {"TRUNC", {}},
    {"INT", {}},
    {"EXP", {}},
}};

// The built-in angle units and how many of each make a turn; rad is 2pi.
struct AngleShare {
    std::string_view symbol;
    long double perTurn;
};
constexpr std::array<AngleShare, 6> kAngleShares{{
    {"deg", 360},
    {"gr", 400},
    {"min", 21600},
    {"sec", 1296000},
    {"quad", 4},
    {"rev", 1},
}};

// For each upper-case first letter the names that begin with it (bit i for
// kFunctions[i]), tried in table order: every operand is tested for a function
// name, and most begin with a digit, which no name does.
constexpr std::array<std::uint32_t, 256> kFunctionsWithInitial = [] {
    static_assert(kFunctions.size() <= 32);
    std::array<std::uint32_t, 256> table{};
    for (std::size_t i = 0; i < kFunctions.size(); ++i) {
        table[static_cast<unsigned char>(kFunctions[i].name.front())] |= std::uint32_t{1} << i;
    }
    return table;
}();

char UpperInitial(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// 2pi to 20 digits: the reduced angles, and so the rounded results, depend on
// this exact value.
constexpr long double kTwoPi = 6.2831853071795864766L;

// ln 2, for the logarithmic forms of ARCCOSH and ARCSINH at large arguments.
constexpr long double kLn2 = 0.693147180559945309417232121458176568L;

// ARCTANH's stand-in for infinity at |x| >= 1, just below the extended maximum.
constexpr long double kArcTanhLimit = 1.1E4932L;

// Beyond this TANH is 1 (or -1) to the last bit, and e^(2x) would overflow.
constexpr long double kTanhLimit = 5678.22249441322L;

long double Sign(long double x) { return x < 0 ? -1 : 1; }

// The square as a step of its own: a fault stops the work there, as it would
// on a processor that traps, so an overflowing square is reported as the
// overflow and not as the invalid square root that follows it.
long double CheckedSquare(long double x) {
    return FpuChecked([&] { return x * x; });
}

long double ArcCos(long double x) { return std::atan2(std::sqrt(1 - CheckedSquare(x)), x); }

long double ArcSin(long double x) { return std::atan2(x, std::sqrt(1 - CheckedSquare(x))); }

long double ArcTanh(long double x) {
    if (x == 0) return 0;
    const long double y = std::fabs(x);
    if (y >= 1) return Sign(x) * kArcTanhLimit;
    return Sign(x) * 0.5L * std::log1p(2 * y / (1 - y));
}

long double Tanh(long double x) {
    if (x > kTanhLimit) return 1;
    if (x < -kTanhLimit) return -1;
    const long double a = std::exp(x);
    return (a * a - 1) / (a * a + 1);
}

long double ArcCosh(long double x) {
    if (x <= 1) return 0;
    if (x > 1E10L) return kLn2 + std::log(x);
    return std::log(x + std::sqrt((x - 1) * (x + 1)));
}

long double ArcSinh(long double x) {
    if (x == 0) return 0;
    const long double y = std::fabs(x);
    if (y > 1E10L) return Sign(x) * (kLn2 + std::log(y));
    return Sign(x) * std::log1p(y + x * x / (std::sqrt(x * x + 1) + 1));
}

// Half of e^x, for COSH and SINH. For x below about -11400 it underflows to 0
// while the true COSH and SINH lie far beyond the range: that is an overflow,
// not the division by zero that 0.25 / h would report.
long double HalfExp(long double x) {
    const long double h = std::exp(x) / 2;
    if (h == 0) throw EOverflow();
    return h;
}

long double Cosh(long double x) {
    const long double h = HalfExp(x);
    return h + 0.25L / h;
}

long double Sinh(long double x) {
    const long double h = HalfExp(x);
    return h - 0.25L / h;
}

// The functions in the order of kFunctions.
enum class Id : std::size_t {
    Log2,
    Log,
    Ln,
    ArcTanh,
    ArcTan,
    CoTan,
    Tanh,
    Tan,
    ArcCosh,
    ArcCos,
    Sec,
    Cosec,
    Csc,
    Cosh,
    Cos,
    ArcSinh,
    ArcSin,
    Sinh,
    Sin,
    Ceil,
    Floor,
    Frac,
    Abs,
    Round,
    Trunc,
    Int,
    Exp
};

long double Compute(Id id, long double x) {
    switch (id) {
        case Id::Log2: return std::log2(x);
        case Id::Log: return std::log10(x);
        case Id::Ln: return std::log(x);
        case Id::ArcTanh: return ArcTanh(x);
        case Id::ArcTan: return std::atan(x);
        case Id::CoTan: return 1 / std::tan(x);
        case Id::Tanh: return Tanh(x);
        case Id::Tan: return std::tan(x);
        case Id::ArcCosh: return ArcCosh(x);
        case Id::ArcCos: return ArcCos(x);
        case Id::Sec: return 1 / PreciseCos(x);
        case Id::Cosec:
        case Id::Csc: return 1 / PreciseSin(x);
        case Id::Cosh: return Cosh(x);
        case Id::Cos: return PreciseCos(x);
        case Id::ArcSinh: return ArcSinh(x);
        case Id::ArcSin: return ArcSin(x);
        case Id::Sinh: return Sinh(x);
        case Id::Sin: return PreciseSin(x);
        case Id::Ceil: return CeilValue(x);
        case Id::Floor: return FloorValue(x);
        case Id::Frac: return Frac(x);
        case Id::Abs: return std::fabs(x);
        case Id::Round: return RoundToDecimals(x, 0);
        case Id::Trunc:
        case Id::Int: return Int(x);
        case Id::Exp: return std::exp(x);
        default: throw std::invalid_argument("FunctionValue: not a built-in function");
    }
}

// The decimal places kept by the sine and cosine: 17 less the length of the
// argument's integer part written out, so the rounding stays within the 18
// digits that the extended type carries.
int PreciseDecimals(long double x) { return 17 - static_cast<int>(std::to_string(TruncToInt64(x)).size()); }

// The argument reduced into one turn and rounded to `decimals`, so that
// multiples of pi as texts of 18 digits land exactly on 0, pi/2, pi...
long double ReducedAngle(long double x, int decimals) {
    const long double r = RoundToDecimals(FloatMod(x, kTwoPi), decimals);
    return FloatMod(r, RoundToDecimals(kTwoPi, decimals));
}

}  // namespace

bool AngleToRadians(std::string_view symbol, long double x, long double& radians) {
    if (symbol == "rad") {
        radians = x;
        return true;
    }
    for (const AngleShare& share : kAngleShares) {
        if (share.symbol == symbol) {
            radians = FpuChecked([&] { return x * kTwoPi / share.perTurn; });
            return true;
        }
    }
    return false;
}

const BuiltInFunction* FindFunctionPrefix(std::string_view body) {
    if (body.empty()) return nullptr;
    const char initial = UpperInitial(body.front());
    for (std::uint32_t names = kFunctionsWithInitial[static_cast<unsigned char>(initial)]; names != 0;
         names &= names - 1) {
        const BuiltInFunction& function = kFunctions[static_cast<std::size_t>(__builtin_ctz(names))];
        if (StartsWithNoCase(body, function.name)) return &function;
    }
    return nullptr;
}

long double FunctionValue(const BuiltInFunction& function, long double x) {
    // By name, so that a copy of a table entry works as well as the entry.
    std::size_t index = 0;
    while (index < kFunctions.size() && kFunctions[index].name != function.name) ++index;
    return FpuChecked([&] { return Compute(static_cast<Id>(index), x); });
}

long double PreciseSin(long double x) {
    const int decimals = PreciseDecimals(x);
    const long double r = ReducedAngle(x, decimals);
    return RoundToDecimals(FpuChecked([&] { return std::sin(r); }), decimals);
}

long double PreciseCos(long double x) {
    const int decimals = PreciseDecimals(x);
    const long double r = ReducedAngle(x, decimals);
    return RoundToDecimals(FpuChecked([&] { return std::cos(r); }), decimals);
}

}  // namespace sw
