// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/NumericValues.h"

#include "util/Exception.h"
#include "util/FloatMath.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

#include <string>

namespace sw::values {

namespace {

std::string KeptIntegerChars(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        // A minus sign is kept wherever it stands, so "1-2" stays "1-2" and is left to
        // IsIntegerText to judge.
        if (c == '-' || (c >= '0' && c <= '9')) kept += c;
    }
    return kept;
}

// With Size 5 and Digits 2, three places remain and the absolute value must be below 1000. A
// negative Digits adds to the places instead.
bool WithinSize(long double value, const TQelPropNumeric& prop) {
    if (prop.Size <= 0 || prop.Size < prop.Digits) return true;
    // Beyond the extended range's 4932 decimal places nothing can be too large.
    const long places = static_cast<long>(prop.Size) - prop.Digits;
    return places > 4900 || (value < 0 ? -value : value) < Power(10.0L, static_cast<long double>(places));
}

// Both ends belong to the range.
bool WithinRange(long double value, const TQelIntegerRange& range) {
    return !range.Enabled || (value >= range.Low && value <= range.High);
}

std::string NumericText(long double value, bool currency) {
    return currency ? FloatToFixedText(value, 2) : FloatToGeneralText(value, 15);
}

// Steps shared by typed and computed numbers, from the syntax on.
TValueParse ReadNumber(std::string_view text, const TQelPropNumeric& prop, bool currency) {
    long double value = 0;
    if (!IsNumberText(text) || !TryTextToFloat(text, value)) return Refused(kInvalidNumeric);
    // An Exception thrown while scaling or rounding becomes an ordinary refusal instead of
    // reaching the caller.
    try {
        // Cents are scaled before rounding, so with Digits at 0 the text 1234 becomes 12.34 and
        // then 12.
        if (currency && text.find('.') == std::string_view::npos) value /= 100;
        if (prop.Digits >= 0) value = RoundToDecimals(value, prop.Digits);
    } catch (const Exception&) {
        return Refused(kInvalidNumeric);
    }
    // The limits apply to the rounded value: with Size 5 and Digits 2, 999.999 rounds to 1000 and
    // is refused.
    if (!WithinSize(value, prop) || !WithinRange(value, prop.Range)) return Refused(kInvalidNumeric);
    TValueParse parse = Accepted(NumericText(value, currency));
    // The number is the rounded value itself, not read back from the canonical text, which may
    // show fewer decimals.
    parse.number = value;
    return parse;
}

}  // namespace

TValueParse ParseInteger(std::string_view text, bool allowNull, const TQelPropNumeric& prop) {
    const std::string kept = KeptIntegerChars(text);
    // Tested after filtering, so a text without digits or minus signs, such as "abc", counts as
    // empty and is valid where null is allowed.
    if (kept.empty()) return EmptyText(allowNull);
    // The minus sign counts towards the length: with Digits at 9, -123456789 has ten characters
    // and is refused.
    if (!IsIntegerText(kept) || (prop.Digits > 0 && kept.size() > static_cast<std::size_t>(prop.Digits)))
        return Refused(kInvalidInteger);
    const std::int32_t value = TextToInt32(kept);
    if (value > prop.Range.High || value < prop.Range.Low) return Refused(kInvalidInteger);
    TValueParse parse = Accepted(std::to_string(value));
    parse.integer = value;
    // Both number fields are filled, so a caller can read either one.
    parse.number = value;
    return parse;
}

TValueParse ParseNumeric(std::string_view text, bool allowNull, const TQelPropNumeric& prop, bool currency) {
    if (text.empty()) return EmptyText(allowNull);
    return ReadNumber(text, prop, currency);
}

TValueParse ParseComputedNumber(std::string_view text, const TQelPropNumeric& prop) {
    // There is no null rule here: an empty text goes straight to the syntax check. Currency is
    // off, so a result without a full stop is not taken as cents.
    return ReadNumber(text, prop, false);
}

}  // namespace sw::values
