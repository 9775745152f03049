// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact decimal numbers of the arithmetic operators. Operands arrive as
// number texts of at most 18 significant digits, and + - * / % \ and the
// comparisons work on their exact decimal values: 1234.56-1234.5 is 0.06,
// not the binary error of two 80-bit values. A result is rounded once, to 18
// significant digits, half to even, and must stay within the extended range
// that every other value of the engine has.

#include <cstdint>
#include <string>
#include <string_view>

namespace sw {

// (-1)^negative × significand × 10^exponent, with significand < 10^18. The
// significand is not normalised: 3 and 300E-2 are the same number. Zero has
// significand 0 and is never negative.
struct ExactDecimal {
    std::uint64_t significand = 0;
    int exponent = 0;
    bool negative = false;

    bool IsZero() const { return significand == 0; }
};

// Whether every value of at most 18 digits with this exponent lies within the
// extended range, so that it needs no range check: 10^-4950 up to
// 999999999999999999E4914.
constexpr bool IsSafeExactExponent(long long exponent) { return exponent >= -4950 && exponent <= 4914; }

// Reads a number text as TextToFloat does (blanks around, an optional sign,
// digits with the regional separator, an optional exponent) and rounds it to
// 18 significant digits, half to even. A value below the smallest extended
// value reads as 0. False for a text it cannot read, or whose value lies
// beyond the largest extended value.
bool TryTextToExactDecimal(std::string_view text, ExactDecimal& value);
// As TryTextToExactDecimal; raises EConvertError "'text' is not a valid
// floating point value".
ExactDecimal TextToExactDecimal(std::string_view text);

// Appends the number text of `value` as FloatToFullText writes an extended
// value: general format, fixed notation for decimal exponents from -3 to 18.
void AppendExactDecimalText(std::string& text, const ExactDecimal& value);
std::string ExactDecimalToText(const ExactDecimal& value);

// The operators. Each result is rounded once to 18 significant digits, half
// to even. A rounded magnitude above the largest extended value raises
// EOverflow; a nonzero one below the smallest extended value gives 0.
ExactDecimal Add(const ExactDecimal& a, const ExactDecimal& b);
ExactDecimal Subtract(const ExactDecimal& a, const ExactDecimal& b);
ExactDecimal Multiply(const ExactDecimal& a, const ExactDecimal& b);
// EZeroDivide for b = 0, EInvalidOp for 0 / 0.
ExactDecimal Divide(const ExactDecimal& a, const ExactDecimal& b);
// a − b × trunc(a ÷ b), exactly, with the sign of a: -7 % 3 is -1, 0.3 % 0.1
// is 0. EZeroDivide for b = 0, EInvalidOp for 0 % 0.
ExactDecimal Remainder(const ExactDecimal& a, const ExactDecimal& b);
// trunc(a ÷ b), exactly; EInvalidOp when it lies outside the signed 64-bit
// range, EZeroDivide for b = 0, EInvalidOp for 0 \ 0.
ExactDecimal TruncatedQuotient(const ExactDecimal& a, const ExactDecimal& b);
// -1, 0 or 1 as a is less than, equal to or greater than b.
int Compare(const ExactDecimal& a, const ExactDecimal& b);

}  // namespace sw
