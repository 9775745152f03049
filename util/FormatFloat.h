// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers written by a format text, as the Scientific result format does with
// its default "0.000################E+00".

#include <string>
#include <string_view>

namespace sw {

// The format text:
//   "0"        a digit, always written ("0" where the value has none there);
//   "#"        a digit, written only where the value has one;
//   "."        the place of the decimal separator, written as DecimalSeparator()
//              when a decimal digit follows; later points are ignored;
//   "E+" "E-"  (or "e+" "e-") exponent form; the "0"s right after it give the
//              least number of exponent digits (more are written as needed).
//              "E+" always writes the exponent's sign, "E-" only a minus;
//   "..." '...'  text written as it stands, without the quotes;
//   ";"        separates the sections for positive, negative and zero values:
//              a negative value in its own section gets no automatic "-", and
//              an empty section falls back to the first;
//   anything else is written as it stands ("," groups no thousands).
// Digits are those of the value's 18-significant-digit text (the engine's
// number text), rounded half away from zero to the places the format has: at
// most 18 significant digits in all. The exponent form puts as many digits
// before the separator as there are placeholders before the "." (so 1234.5
// with the default gives 1.2345E+03). Without an exponent part a magnitude of
// 10^18 or more, like an infinity or NaN or an empty format, is written as by
// FloatToFullText.
std::string FormatFloat(std::string_view format, long double value);

}  // namespace sw
