// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal numbers to extended values, rounded to nearest with ties to even as
// glibc's strtold rounds them: one x87 operation where the power of ten is
// exact, a 128-bit power of ten elsewhere, and nothing where neither can decide.

#include <cstdint>

namespace sw {

// A decimal number as read from a text: digits × 10^exponent, where digits
// holds at most the first 19 significant digits.
struct DecimalNumber {
    std::uint64_t digits = 0;
    long long exponent = 0;
    // Nonzero digits followed those held: the value lies strictly between
    // digits and digits + 1 times 10^exponent.
    bool truncated = false;
    bool negative = false;
};

// The nearest extended value, an infinity beyond the range, zero or a denormal
// below it. False when the number is too close to the middle between two
// extended values to tell; an exact conversion must then decide.
bool TryDecimalToFloat(const DecimalNumber& number, long double& value);

}  // namespace sw
