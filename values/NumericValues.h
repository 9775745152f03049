// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The integer, numeric and currency kinds: a number read from the text,
// checked against the field's PropNumeric, and written back canonically.

#include "values/EditProps.h"
#include "values/ValueParse.h"

#include <string_view>

namespace sw::values {

// Only the minus signs and digits count (12x4 is 124); a 32-bit value other
// than -2147483648, at most Digits characters when Digits > 0, and within
// Range whether or not Range.Enabled is on.
TValueParse ParseInteger(std::string_view text, bool allowNull, const TQelPropNumeric& prop);
// A number text with the regional decimal separator, rounded to Digits
// decimals and kept within Size digits and, when enabled, the range. A
// currency text without a full stop is in cents: 1234 is 12.34.
TValueParse ParseNumeric(std::string_view text, bool allowNull, const TQelPropNumeric& prop, bool currency);
// The numeric rules for a number text that a computation produced.
TValueParse ParseComputedNumber(std::string_view text, const TQelPropNumeric& prop);

}  // namespace sw::values
