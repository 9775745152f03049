#pragma once
// The numeric helpers the engine and the controls share. Faults (division by
// zero, invalid operations, overflow) are raised as general errors.

#include <cstdint>

namespace sw {

// x truncated toward zero, and what is left (with the sign of x).
long double Int(long double x);
long double Frac(long double x);

long double CeilValue(long double x);
long double FloorValue(long double x);

// Frac(x / y) * y: the remainder with the sign of x. y = 0 raises EZeroDivide
// (0 by 0 raises EInvalidOp).
long double FloatMod(long double x, long double y);

// The power function of "^", "`" and the decimal rounding: 1 for y = 0, 0 for
// x = 0 and y > 0, square-and-multiply for whole exponents up to 2^31-1 in
// magnitude, e^(y ln x) otherwise.
long double Power(long double x, long double y);

// Rounds half away from zero to `decimals` decimals (negative: to tens,
// hundreds...), then cleans the value through its fixed text, so the result is
// the extended value nearest to a decimal with at most that many decimals.
long double RoundToDecimals(long double value, std::int32_t decimals);

}  // namespace sw
