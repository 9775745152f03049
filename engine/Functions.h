// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 27 built-in functions of one argument. Angles are in radians, unless
// the argument of a trigonometric function is an angle quantity.

#include <string_view>

namespace sw {

struct BuiltInFunction {
    std::string_view name;
    // EQelExpression message for a division by zero while the argument is
    // evaluated and the value computed (SEC, COSEC, CSC); empty otherwise.
    std::string_view zeroDivideMessage;
    // SIN, COS, TAN, COTAN, SEC, COSEC and CSC: an angle quantity as argument
    // is taken in radians, and the result carries no unit.
    bool takesAngle = false;
};

// The function whose name begins `body` (ASCII case ignored), first in table
// order, or nullptr.
const BuiltInFunction* FindFunctionPrefix(std::string_view body);

// The function's value; faults are general errors (EInvalidOp, EZeroDivide, EOverflow).
long double FunctionValue(const BuiltInFunction& function, long double x);

// x in the built-in angle unit `symbol` (deg, gr, min, sec, quad, rev, rad)
// as radians, from the unit's exact share of a turn: 45 deg is 2pi/8, not 45
// times the catalogue's rounded factor. False for any other symbol.
bool AngleToRadians(std::string_view symbol, long double x, long double& radians);

// Sine and cosine with an argument reduction and a decimal rounding that make
// SIN(PI) exactly 0 and SIN(PI/6) exactly 0.5.
long double PreciseSin(long double x);
long double PreciseCos(long double x);

}  // namespace sw
