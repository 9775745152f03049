// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts: the form in which every value passes between the engine's
// stages. Intermediate values pass as 18-digit texts, so 1/3*3 shows the
// rounding (0.999999999999999999).

#include "util/DecimalToFloat.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace sw {

static_assert(std::numeric_limits<long double>::digits == 64,
              "all arithmetic is x86 80-bit extended: a 64-bit significand");

// The regional decimal separator, read once at start-up; "." until then.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// Reads the separator from the user's locale (LC_NUMERIC, LC_ALL, LANG);
// a locale without one leaves ".".
void ReadDecimalSeparatorFromLocale();

// General format with `precision` significant digits, correctly rounded, trailing
// zeros dropped; fixed notation for decimal exponents from -3 to `precision`,
// otherwise "E" notation with no "+" and no padding (1E-5, 1E18, -1.5E25).
std::string FloatToGeneralText(long double value, int precision);
// The engine's number text: FloatToGeneralText with 18 digits.
std::string FloatToFullText(long double value);
// Appends FloatToFullText(value) to `text`, for a caller that builds a longer
// text: no string of its own to allocate and free.
void AppendFullText(std::string& text, long double value);
// Appends the number text of ±significand × 10^exponent, for a significand of
// at most 18 digits, as AppendFullText writes an extended value.
void AppendDecimalText(std::string& text, std::uint64_t significand, int exponent, bool negative);
// Fixed notation with `decimals` decimals, at most 18 significant digits;
// a magnitude of 10^18 or more is written as by FloatToFullText.
std::string FloatToFixedText(long double value, int decimals);

// The loose lexical number test: sign, digits with one "." or ",", and an
// optional exponent; it passes ".", "1E" and "2,5", which may not convert.
bool IsNumberText(std::string_view text);
// An optional "-" and digits only, at most 2^63-1 in magnitude.
bool IsWholeNumberText(std::string_view text);
// A whole number text within -2147483647 .. 2147483647.
bool IsIntegerText(std::string_view text);

// Strict conversion with the regional separator, correctly rounded to the
// nearest extended value; underflow gives 0 or a denormal. Returns false for a
// text it cannot read or whose value is beyond the extended range.
bool TryTextToFloat(std::string_view text, long double& value);
// As TryTextToFloat; raises EConvertError "'text' is not a valid floating point value".
long double TextToFloat(std::string_view text);
// The value of a number text, or `fallback` when the text fails IsNumberText
// or does not convert.
long double TextToFloatDef(std::string_view text, long double fallback);

// Reads a number text strictly, as TryTextToFloat does, into its first 19
// significant digits and a decimal exponent; false for a text it cannot read.
bool TryReadDecimalNumber(std::string_view text, DecimalNumber& number);

// Signed 64-bit and 32-bit readings of a decimal integer text (optional sign,
// digits, blanks around); raise EConvertError "'text' is not a valid integer value".
std::int64_t TextToInt64(std::string_view text);
std::int32_t TextToInt32(std::string_view text);

}  // namespace sw
