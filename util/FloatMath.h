// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
// magnitude, e^(y ln x) otherwise. For a negative whole exponent whose power
// of x leaves the range, the power of 1/x is taken: 10^-5000 is a silent 0 and
// 0.5^-20000 an overflow.
long double Power(long double x, long double y);

// Rounds half away from zero to `decimals` decimals (negative: to tens,
// hundreds...), then cleans the value through its fixed text, so the result is
// the extended value nearest to a decimal with at most that many decimals. The
// scaled value is judged by its 18-digit text, so a value read from a decimal
// text ties as that decimal does (1.045 to 2 decimals gives 1.05).
long double RoundToDecimals(long double value, std::int32_t decimals);

}  // namespace sw
