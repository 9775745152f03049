// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ResultFormat.h"

#include "engine/Sumwright.h"
#include "util/FormatFloat.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

#include <array>
#include <utility>

namespace sw {
namespace {

// Writes result texts in the chosen display form and maps the forms to their names. General and
// scientific forms read the number through NumberValue, while hexadecimal and Roman forms hand a
// copy to the engine's static converters, which edit it in place. A fresh result takes one step
// into its form; a shown one is first undone to decimal where its old form requires it. No state
// is kept between calls.
constexpr std::array<std::pair<TResultFormat, const char*>, 4> kNames{{
    {TResultFormat::Decimal, "decimal"},
    {TResultFormat::Hexadecimal, "hexadecimal"},
    {TResultFormat::Roman, "roman"},
    {TResultFormat::Scientific, "scientific"},
}};

// The value of a number text that converts; none for any other text. The
// number test alone is loose ("1E", "." pass it), and a result that only
// passes the test must not stop a format switch.
std::optional<long double> NumberValue(std::string_view text) {
    long double value = 0;
    if (!IsNumberText(text) || !TryTextToFloat(text, value)) return std::nullopt;
    return value;
}

}  // namespace

const char* ResultFormatName(TResultFormat format) {
    for (const auto& [known, name] : kNames)
        if (known == format) return name;
    return "";
}

std::optional<TResultFormat> ResultFormatFromName(std::string_view name) {
    // An empty text is a prefix of any name, so without this test it would select the table's
    // first entry, Decimal.
    if (name.empty()) return std::nullopt;
    // The given name must be the prefix, so "hexadecimals" finds nothing. The four names start
    // with different letters, so even "r" is unambiguous.
    for (const auto& [format, known] : kNames)
        if (StartsWithNoCase(known, name)) return format;
    return std::nullopt;
}

std::string GeneralForm(std::string_view text) {
    const std::optional<long double> value = NumberValue(text);
    return value ? FloatToFullText(*value) : std::string(text);
}

std::string ScientificForm(std::string_view text, std::string_view notation) {
    const std::optional<long double> value = NumberValue(text);
    return value ? FormatFloat(notation, *value) : std::string(text);
}

std::string HexadecimalForm(std::string_view text) {
    std::string form(text);
    TQelSumwright::DecimalToHexText(form);
    return form;
}

std::string RomanForm(std::string_view text) {
    std::string form(text);
    TQelSumwright::DecimalToRoman(form);
    return form;
}

std::string FormatFreshResult(std::string_view result, TResultFormat format, std::string_view scientificNotation) {
    switch (format) {
        case TResultFormat::Hexadecimal: return HexadecimalForm(result);
        case TResultFormat::Roman: return RomanForm(result);
        case TResultFormat::Scientific: return ScientificForm(result, scientificNotation);
        case TResultFormat::Decimal: return GeneralForm(result);
    }
    // Reached only by a value outside the four enumerators.
    return std::string(result);
}

std::string ConvertShownResult(std::string_view shown, TResultFormat previous, TResultFormat chosen,
                               std::string_view scientificNotation) {
    std::string text(shown);
    // This must come before the number steps, which cannot read a numeral. A result that has no
    // numeral, such as 2.5, is still decimal here and stays as it is.
    if (previous == TResultFormat::Roman && chosen != TResultFormat::Roman) TQelSumwright::RomanToDecimal(text);
    const bool previousNotHex = previous != TResultFormat::Hexadecimal;
    if (!previousNotHex) TQelSumwright::HexToDecimal(text);
    // Brings scientific text to plain digits, since the integer forms need them: "2.550E+02"
    // becomes "255" and then "$FF". Text from hexadecimal skips this, because 18 significant
    // digits would round a 19-digit integer such as 9223372036854775807.
    if (previousNotHex && chosen != TResultFormat::Scientific) text = GeneralForm(text);
    switch (chosen) {
        case TResultFormat::Hexadecimal: return HexadecimalForm(text);
        case TResultFormat::Roman: return RomanForm(text);
        case TResultFormat::Scientific: return ScientificForm(text, scientificNotation);
        case TResultFormat::Decimal: break;
    }
    return text;
}

}  // namespace sw
