// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a date field's text into a day count and writing a date back, by
// the user's short date format. Today's date comes in as a value, so the
// two-digit years and the date words follow whatever clock the caller reads.

#include "values/DateRules.h"
#include "values/EditProps.h"
#include "values/ValueParse.h"

#include <string>
#include <string_view>

namespace sw::values {

struct TDateFormat {
    TDateOrder order = TDateOrder::MonthDayYear;
    char separator = '/';
};

// The order and separator of a short date format such as "M/d/yy" or
// "dd.MM.yyyy": the separator is its first ASCII character that is not a
// letter, "/" when it has none.
TDateFormat DateFormatFromPattern(std::string_view shortFormat);

struct TDateContext {
    TDateFormat format;
    TQelYearDisDig yearDisplay = yddAuto;
    int today = 0;  // day count of today
};

// Words (today, tomorrow...), dates with separators, compact digit forms
// (12599, 250199, 20240131) and month names; "Invalid date value" otherwise.
// An accepted empty text gives the null date.
TValueParse ParseDate(std::string_view text, bool allowNull, const TDateContext& context);
// "mm/dd/yy", "dd/mm/yy" or "yy/mm/dd" by the order, with the format's
// separator and two or four year digits; empty for the null date.
std::string DateText(int serial, const TDateContext& context);

}  // namespace sw::values
