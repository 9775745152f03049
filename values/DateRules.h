// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date helpers of the date fields: the Gregorian calendar over years 1 to
// 3999, the platform's day count, two-digit years, the field order of a short
// date format, the date words and month names read from their letters.

#include <optional>
#include <string_view>

namespace sw::values {

struct TCivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// Years 1 to 3999, months 1 to 12, days within their month.
bool IsValidDate(int year, int month, int day);
// The day count (0 is 30 December 1899) of a date, and back.
int DateToSerial(const TCivilDate& date);
TCivilDate SerialToDate(int serial);

// A year of one or two digits placed in the hundred years that begin 90 years
// before `currentYear`: with 2024, 34 gives 1934 and 33 gives 2033.
int WindowedYear(int shortYear, int currentYear);
// True when `year` lies in that hundred-year window.
bool IsInYearWindow(int year, int currentYear);

enum class TDateOrder { MonthDayYear, DayMonthYear, YearMonthDay };
// The first of D, M, Y or E in a short date format decides the order
// (Y and E: year first); none of them: month first.
TDateOrder DateOrderOf(std::string_view shortFormat);

// "TODAY", "TOMORROW", "YESTERDAY" and their other words, as days from today.
// The text is compared upper-cased and without spaces.
std::optional<int> DateKeywordOffset(std::string_view text);
// A month by number ("1" to "12") or by the letters of its name ("sept",
// "Jly"); none for anything else.
std::optional<int> MonthOf(std::string_view text);
bool IsDigitsOnly(std::string_view text);

}  // namespace sw::values
