// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arithmetic.h"

#include "engine/Errors.h"
#include "util/Exception.h"
#include "util/FloatMath.h"
#include "util/Fpu.h"
#include "util/NumberText.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sw {

namespace {

// The largest argument whose factorial stays within the extended range:
// 1754! is about 1.98E4930, 1755! beyond 1.19E4932.
constexpr long double kLargestFactorialArgument = 1754;

// log2(a) / log2(b), each step checked on its own so that the fault of the
// operand is the one reported (0_(0-1) is a division by zero, not invalid).
long double Logarithm(long double a, long double b) {
    const long double logA = FpuChecked([&] { return std::log2(a); });
    const long double logB = FpuChecked([&] { return std::log2(b); });
    return FpuChecked([&] { return logA / logB; });
}

// The root's exponent: 1 / b, a division by zero for b = 0.
long double RootExponent(long double b) {
    return FpuChecked([&] { return 1 / b; });
}

// The quotient is checked on its own first: 5 % 0 is a division by zero, not
// the invalid operation that the remainder of an infinite quotient would be.
long double Modulus(long double a, long double b) {
    FpuChecked([&] { return a / b; });
    return FloatMod(a, b);
}

long double IntegerDivision(long double a, long double b) {
    const long double quotient = FpuChecked([&] { return a / b; });
    return static_cast<long double>(TruncToInt64(quotient));
}

long double Truth(bool condition) { return condition ? 1 : 0; }

// A quantity with a unit may only be raised to a whole power: the exponent,
// written with 15 significant digits, must read as a 32-bit integer.
long long WholeUnitExponent(long double exponent) {
    const std::string text = FloatToGeneralText(exponent, 15);
    if (!IsIntegerText(text)) {
        throw EQelExpression("Exponent must be an integer if operand has a unit");
    }
    return TextToInt32(text);
}

long long CheckPowerUnits(std::string_view u, std::string_view v, long double exponent) {
    if (!v.empty()) throw EQelExpression("Exponent cannot have a unit");
    if (u.empty()) return 0;
    return WholeUnitExponent(exponent);
}

}  // namespace

std::int64_t TruncToInt64(long double x) {
    const long double t = Int(x);
    // -2^63 and 2^63 are exact in the extended type; NaN fails both tests.
    if (!(t >= -9223372036854775808.0L && t < 9223372036854775808.0L)) throw EInvalidOp();
    return static_cast<std::int64_t>(t);
}

long double OperatorValue(char op, long double a, long double b, bool sameUnit) {
    switch (op) {
        case '^': return Power(a, b);
        case '_': return Logarithm(a, b);
        case '`': return Power(a, RootExponent(b));
        case '%': return Modulus(a, b);
        case '*': return FpuChecked([&] { return a * b; });
        case '/': return FpuChecked([&] { return a / b; });
        case '\\': return IntegerDivision(a, b);
        case '+': return FpuChecked([&] { return a + b; });
        case '-': return FpuChecked([&] { return a - b; });
        case '<': return Truth(sameUnit && a < b);
        case '=': return Truth(sameUnit && a == b);
        case '>': return Truth(sameUnit && a > b);
        case '~': return Truth(!sameUnit || a != b);
        default: throw std::invalid_argument(std::string("OperatorValue: no operator '") + op + "'");
    }
}

bool IsExactOperator(char op) {
    switch (op) {
        case '%':
        case '*':
        case '/':
        case '\\':
        case '+':
        case '-':
        case '<':
        case '=':
        case '>':
        case '~': return true;
        default: return false;
    }
}

ExactDecimal ExactOperatorValue(char op, const ExactDecimal& a, const ExactDecimal& b, bool sameUnit) {
    const auto truth = [](bool condition) { return ExactDecimal{condition ? 1U : 0U, 0, false}; };
    switch (op) {
        case '%': return Remainder(a, b);
        case '*': return Multiply(a, b);
        case '/': return Divide(a, b);
        case '\\': return TruncatedQuotient(a, b);
        case '+': return Add(a, b);
        case '-': return Subtract(a, b);
        case '<': return truth(sameUnit && Compare(a, b) < 0);
        case '=': return truth(sameUnit && Compare(a, b) == 0);
        case '>': return truth(sameUnit && Compare(a, b) > 0);
        case '~': return truth(!sameUnit || Compare(a, b) != 0);
        default: throw std::invalid_argument(std::string("ExactOperatorValue: no exact operator '") + op + "'");
    }
}

long long CheckOperatorUnits(char op, std::string_view u, std::string_view v, long double b) {
    switch (op) {
        case '+':
            if (u != v) throw EQelExpression("Operands must be same unit to add");
            return 0;
        case '-':
            if (u != v) throw EQelExpression("Operands must be same unit to subtract");
            return 0;
        case '%':
            if (!u.empty() || !v.empty()) {
                throw EQelExpression("Mod not applicable to operands with units");
            }
            return 0;
        case '_':
            if (!v.empty()) throw EQelExpression("Log base cannot have a unit");
            if (!u.empty()) throw EQelExpression("Log operand cannot have a unit");
            return 0;
        case '^': return CheckPowerUnits(u, v, b);
        case '`':
            // The root is the power 1 / b, so the whole-number test applies to
            // 1 / b; b = 0 is the root's division by zero (EZeroDivide).
            if (!v.empty()) throw EQelExpression("Exponent cannot have a unit");
            if (u.empty()) return 0;
            return WholeUnitExponent(RootExponent(b));
        default: return 0;
    }
}

long double Factorial(long double x) {
    if (x == 0) return 1;
    if (Frac(x) != 0) throw EQelExpression("Factoral applicable to integers only");
    const long double magnitude = std::fabs(x);
    long double product = x;
    if (x < 0 && TruncToInt64(x) % 2 == 0) product = magnitude;
    // Beyond 1754 the product always leaves the range: no need to multiply
    // up to a huge argument only to find that out.
    if (magnitude > kLargestFactorialArgument) throw EQelExpression("Result was too large");
    try {
        return FpuChecked([&] {
            for (long double multiplier = magnitude - 1; multiplier > 0; multiplier -= 1) {
                product *= multiplier;
            }
            return product;
        });
    } catch (const EOverflow&) {
        throw EQelExpression("Result was too large");
    }
}

}  // namespace sw
