// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended values to decimal digits, rounded to nearest with ties to even on
// the exact binary value, as glibc's printf rounds them. A short computation
// with a 128-bit power of ten decides all but the values within 2^-59 of a
// tie, which printf itself rounds (as it does everything under another
// rounding mode).

#include <cstdint>

namespace sw {

// The decimal number significand × 10^exponent.
struct Decimal {
    std::uint64_t significand = 0;
    int exponent = 0;
};

// floor(n log10 2), the decimal exponent of 2^n, for |n| ≤ 16600.
int DecimalExponentOfPowerOfTwo(int n);

// |value| (finite, not zero) rounded to `precision` significant digits,
// 1 ≤ precision ≤ 18; the significand has exactly `precision` digits.
Decimal RoundToSignificantDigits(long double value, int precision);

// |value| × 10^decimals rounded to a whole number, for a finite value,
// decimals ≥ 0 and a product below 10^18.
std::uint64_t RoundToDecimalPlaces(long double value, int decimals);

}  // namespace sw
