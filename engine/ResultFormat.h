// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four forms in which a result can be shown: Decimal, Hexadecimal, Roman
// and Scientific. A fresh result from the engine is formatted once for the
// chosen form (FormatFreshResult); a result already shown is converted when
// the user picks another form (ConvertShownResult). Both the window and the
// command-line evaluator use these, so a result reads the same in each.

#include <optional>
#include <string>
#include <string_view>

namespace sw {

enum class TResultFormat { Decimal, Hexadecimal, Roman, Scientific };

inline constexpr const char* kDefaultScientificNotation = "0.000################E+00";

// "decimal", "hexadecimal", "roman", "scientific".
const char* ResultFormatName(TResultFormat format);
// A format by its name, or by the name's first letters ("hex", "sci"),
// letters compared without case; none for an unknown or empty name.
std::optional<TResultFormat> ResultFormatFromName(std::string_view name);

// The number written in general form (18 significant digits, trailing zeros
// dropped): "5.50" gives "5.5", "1.2345E+03" gives "1234.5". A text that is
// no number, or does not convert ("1E", "2,5" with a "." separator), stays.
std::string GeneralForm(std::string_view text);
// The number written by the format text `notation` (FormatFloat); a text
// that is no number or does not convert stays.
std::string ScientificForm(std::string_view text, std::string_view notation);
// A 64-bit integer text as "$" and its upper-case hexadecimal digits, a
// negative one as its two's complement ("-1" gives "$FFFFFFFFFFFFFFFF");
// any other text stays.
std::string HexadecimalForm(std::string_view text);
// An integer text from 1 to 4999999 as a Roman numeral; any other text stays.
// A "$" text is read as hexadecimal first and raises EQelExpression "Invalid
// hexadecimal operand" when it is not.
std::string RomanForm(std::string_view text);

// The engine's result for the chosen format, by the first rule that applies:
// Hexadecimal and an integer text; Roman; Scientific and a number text;
// Decimal and a number text. Otherwise (a fraction in Hexadecimal, a
// quantity with a unit) the result stays as the engine gave it.
std::string FormatFreshResult(std::string_view result, TResultFormat format, std::string_view scientificNotation);

// The shown result `shown`, written in `previous`, rewritten for `chosen`:
// back from Roman or hexadecimal to decimal, then into the chosen form.
// Leaving Roman turns an empty text into "0". Raises EQelExpression "Invalid
// hexadecimal operand" for a shown "$" text that is no hexadecimal number.
std::string ConvertShownResult(std::string_view shown, TResultFormat previous, TResultFormat chosen,
                               std::string_view scientificNotation);

}  // namespace sw
