#pragma once
// The 27 built-in functions of one argument. Angles are in radians.

#include <string_view>

namespace sw {

struct BuiltInFunction {
    std::string_view name;
    // EQelExpression message for a division by zero while the argument is
    // evaluated and the value computed (SEC, COSEC, CSC); empty otherwise.
    std::string_view zeroDivideMessage;
};

// The function whose name begins `body` (ASCII case ignored), first in table
// order, or nullptr.
const BuiltInFunction* FindFunctionPrefix(std::string_view body);

// The function's value; faults are general errors (EInvalidOp, EZeroDivide, EOverflow).
long double FunctionValue(const BuiltInFunction& function, long double x);

// Sine and cosine with an argument reduction and a decimal rounding that make
// SIN(PI) exactly 0 and SIN(PI/6) exactly 0.5.
long double PreciseSin(long double x);
long double PreciseCos(long double x);

}  // namespace sw
