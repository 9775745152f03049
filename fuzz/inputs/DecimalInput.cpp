// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal type on two number texts: what reads must write and read
// back unchanged, and the operators must agree with each other, with the
// comparison and, where no digits cancel, with extended arithmetic.
#include "fuzz/inputs/FuzzInputs.h"
#include "util/ExactDecimal.h"
#include "util/Exception.h"
#include "util/NumberText.h"

#include <cmath>
#include <optional>
#include <string>

namespace sw::fuzz {
namespace {

std::optional<ExactDecimal> Read(std::string_view text) {
    ExactDecimal value;
    if (!TryTextToExactDecimal(text, value)) return std::nullopt;
    return value;
}

std::string Show(const ExactDecimal& value) { return ExactDecimalToText(value); }

void CheckRoundTrip(std::string_view text, const ExactDecimal& value) {
    const std::string written = Show(value);
    const std::optional<ExactDecimal> again = Read(written);
    if (!again || Compare(*again, value) != 0 || Show(*again) != written) {
        throw PropertyViolation("'" + std::string(text) + "' writes as '" + written + "', which reads back otherwise");
    }
    if (value.IsZero() && value.negative) throw PropertyViolation("'" + std::string(text) + "' reads as -0");
}

// The operation's result, or nothing when it raised one of its faults.
template <class Operation>
std::optional<ExactDecimal> Try(Operation operation) {
    try {
        return operation();
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

bool Same(const std::optional<ExactDecimal>& a, const std::optional<ExactDecimal>& b) {
    return a.has_value() == b.has_value() && (!a || Compare(*a, *b) == 0);
}

ExactDecimal Negated(ExactDecimal value) {
    if (!value.IsZero()) value.negative = !value.negative;
    return value;
}

int Sign(const ExactDecimal& value) { return value.IsZero() ? 0 : value.negative ? -1 : 1; }

// The 18-digit result lies within half a unit of its 18th digit of the exact
// value, which the extended computation of the same operands hits to about
// 1E-19; the test allows 1E-17 of the magnitude.
void CheckNearExtended(const char* what, const ExactDecimal& result, long double extended) {
    if (!std::isnormal(extended) || std::fabs(extended) > 1E4900L || std::fabs(extended) < 1E-4900L) return;
    const long double value = TextToFloat(Show(result));
    if (std::fabs(value - extended) > 1E-17L * std::fabs(extended)) {
        throw PropertyViolation(std::string(what) + " gives " + Show(result) + ", far from " +
                                FloatToGeneralText(extended, 21));
    }
}

}  // namespace

void DecimalInput(std::string_view input) {
    const std::size_t cut = input.find('\n');
    const std::string_view left = input.substr(0, cut);
    const std::string_view right = cut == std::string_view::npos ? std::string_view("1") : input.substr(cut + 1);
    const std::optional<ExactDecimal> a = Read(left);
    const std::optional<ExactDecimal> b = Read(right);
    if (a) CheckRoundTrip(left, *a);
    if (b) CheckRoundTrip(right, *b);
    if (!a || !b) return;

    const auto sum = Try([&] { return Add(*a, *b); });
    if (!Same(sum, Try([&] { return Add(*b, *a); }))) throw PropertyViolation("a + b differs from b + a");
    const auto difference = Try([&] { return Subtract(*a, *b); });
    const auto reverse = Try([&] { return Subtract(*b, *a); });
    if (difference.has_value() != reverse.has_value() || (difference && Compare(*difference, Negated(*reverse)) != 0)) {
        throw PropertyViolation("a - b is not -(b - a)");
    }
    const int order = Compare(*a, *b);
    if (order != -Compare(*b, *a)) throw PropertyViolation("the comparison is not antisymmetric");
    // A difference too small for the range becomes 0; any other has the sign of the order.
    if (difference && !difference->IsZero() && Sign(*difference) != order) {
        throw PropertyViolation("a - b = " + Show(*difference) + " disagrees with the comparison");
    }
    if (order == 0 && difference && !difference->IsZero()) throw PropertyViolation("equal values differ");

    const auto product = Try([&] { return Multiply(*a, *b); });
    if (!Same(product, Try([&] { return Multiply(*b, *a); }))) throw PropertyViolation("a * b differs from b * a");

    // Below about 3.4E-4932 extended values lose digits: only normal ones compare.
    const long double x = TextToFloat(Show(*a));
    const long double y = TextToFloat(Show(*b));
    if (!std::isnormal(x) || !std::isnormal(y)) return;
    if (product) CheckNearExtended("a * b", *product, x * y);
    if (!b->IsZero()) {
        if (const auto quotient = Try([&] { return Divide(*a, *b); })) CheckNearExtended("a / b", *quotient, x / y);
        if (const auto rest = Try([&] { return Remainder(*a, *b); })) {
            // |rest| < |b|, with the sign of a or zero.
            const ExactDecimal magnitude = rest->negative ? Negated(*rest) : *rest;
            const ExactDecimal divisor = b->negative ? Negated(*b) : *b;
            if (Compare(magnitude, divisor) >= 0 || (!rest->IsZero() && rest->negative != a->negative)) {
                throw PropertyViolation("a % b = " + Show(*rest) + " is no remainder");
            }
        }
        if (const auto whole = Try([&] { return TruncatedQuotient(*a, *b); })) {
            // trunc(a / b) lies within one of the quotient, toward zero.
            const long double q = x / y;
            const long double w = TextToFloat(Show(*whole));
            if (std::isfinite(q) && !(std::fabs(w) <= std::fabs(q) * (1 + 1E-17L) &&
                                      std::fabs(q) - std::fabs(w) < 1.001L + std::fabs(q) * 1E-17L)) {
                throw PropertyViolation("a \\ b = " + Show(*whole) + " for a quotient of " + FloatToGeneralText(q, 21));
            }
        }
    }
}

}  // namespace sw::fuzz
