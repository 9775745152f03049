// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric rules of the binary operators and the factorial, on plain values.
// Faults are raised as general errors (EInvalidOp, EZeroDivide, EOverflow);
// the engine's ApplyOperator translates them into its own messages.

#include "util/ExactDecimal.h"

#include <cstdint>
#include <string_view>

namespace sw {

// The value of `a op b` for the thirteen operators ^ _ ` % * / \ + - < = > ~.
// The comparisons take `sameUnit` (both unit texts equal) into account.
long double OperatorValue(char op, long double a, long double b, bool sameUnit);

// Whether `op` computes on the exact decimal values of its operands: + - * /
// % \ and the comparisons. The power, logarithm and root stay in extended
// precision.
bool IsExactOperator(char op);

// The value of `a op b` for an exact operator, rounded once to 18 digits.
// The comparisons take `sameUnit` into account as OperatorValue does.
ExactDecimal ExactOperatorValue(char op, const ExactDecimal& a, const ExactDecimal& b, bool sameUnit);

// Raises EQelExpression for the unit rules of `op` with left unit `u`, right
// unit `v` and right value `b`, checked in the order the operators' rules give
// ("Log base cannot have a unit" before "Log operand cannot have a unit", ...).
// Returns the whole exponent n that "^" and "`" apply to a unit (0 otherwise);
// for "`" that is 1 / b, so b = 0 with a unit on the left raises EZeroDivide.
long long CheckOperatorUnits(char op, std::string_view u, std::string_view v, long double b);

// x! for the "!" stage: 1754! is the largest; raises EQelExpression
// "Factoral applicable to integers only" and "Result was too large".
long double Factorial(long double x);

// x truncated toward zero into a signed 64-bit integer, as the integer
// division, the factorial's parity test and the sine's digit count need it.
// A value outside the 64-bit range raises EInvalidOp.
std::int64_t TruncToInt64(long double x);

}  // namespace sw
