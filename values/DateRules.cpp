// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/DateRules.h"

#include "util/StringUtils.h"

#include <string>

namespace sw::values {

namespace {

// Converts dates to and from day counts and reads the loose parts of a typed date. Both
// conversions use years that begin in March, so DateToSerial and SerialToDate must keep the same
// epoch and month formula to stay inverses. Neither checks its input; IsValidDate is the test to
// make before building a serial. The word and month readers return an empty optional for what they
// don't recognise.
constexpr int kMaxYear = 3999;
// Days from 1 March 0000 to 30 December 1899, the platform's day 0.
constexpr int kSerialEpoch = 693899;

// Days since 1 March 0000 of a proleptic Gregorian date; counting years from
// March puts the leap day at the end of each year.
int DaysFromCivil(int year, int month, int day) {
    // January and February close the year that began the March before, so January 2000 counts
    // under 1999.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // With March as month 0, (153 × m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

// True when at least one of `letters` occurs anywhere in the text; it is not a substring search.
bool Contains(std::string_view text, std::string_view letters) {
    return text.find_first_of(letters) != std::string_view::npos;
}

// Expects a non-empty, upper-cased name. The first letter picks the candidates and one telling
// letter decides between them: "AUG" has a U, so 8, while "APR" has none of U, G, S or T, so 4.
int MonthByLetters(const std::string& name) {
    switch (name.front()) {
        case 'A': return Contains(name, "UGST") ? 8 : 4;
        case 'D': return 12;
        case 'F': return 2;
        case 'J':
            if (name.size() == 1 || Contains(name, "AR")) return 1;
            return Contains(name, "LY") ? 7 : 6;
        case 'M': return Contains(name, "RCH") ? 3 : 5;
        case 'N': return 11;
        case 'O': return 10;
        case 'S': return 9;
        default: return 0;
    }
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    // DaysInMonth gives 0 for a bad month, so no day from 1 up can pass and the month needs no
    // test here.
    return year >= 1 && year <= kMaxYear && day >= 1 && day <= DaysInMonth(year, month);
}

int DateToSerial(const TCivilDate& date) { return DaysFromCivil(date.year, date.month, date.day) - kSerialEpoch; }

TCivilDate SerialToDate(int serial) {
    const int days = serial + kSerialEpoch;
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = days - era * 146097;
    // Taking out the leap days first keeps the last day of a leap year in its own year: day 1460
    // gives 1459 / 365 = 3, where 1460 / 365 would give 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    TCivilDate date;
    date.day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    date.month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

int WindowedYear(int shortYear, int currentYear) {
    const int first = currentYear - 90;
    const int year = first - first % 100 + shortYear;
    return year < first ? year + 100 : year;
}

bool IsInYearWindow(int year, int currentYear) { return year >= currentYear - 90 && year <= currentYear + 9; }

TDateOrder DateOrderOf(std::string_view shortFormat) {
    for (const char c : shortFormat) {
        switch (UpperAsciiChar(c)) {
            case 'D': return TDateOrder::DayMonthYear;
            case 'M': return TDateOrder::MonthDayYear;
            case 'Y':
            case 'E': return TDateOrder::YearMonthDay;
            default: break;
        }
    }
    return TDateOrder::MonthDayYear;
}

std::optional<int> DateKeywordOffset(std::string_view text) {
    std::string word;
    for (const char c : text) {
        if (c != ' ') word += UpperAsciiChar(c);
    }
    if (word == "TODAY" || word == "DATE" || word == "DAY" || word == "NOW") return 0;
    if (word == "TOMORROW" || word == "NEXTDAY" || word == "NEXT") return 1;
    if (word == "YESTERDAY" || word == "BEFORE") return -1;
    return std::nullopt;
}

std::optional<int> MonthOf(std::string_view text) {
    const std::string name = UpperCaseAscii(TrimText(text));
    if (name.empty()) return std::nullopt;
    if (IsDigitsOnly(name)) {
        // Leading zeros aside, a month number has at most two digits.
        const std::size_t first = name.find_first_not_of('0');
        // All zeros are no month, and the two-digit limit keeps std::stoi in range.
        if (first == std::string::npos || name.size() - first > 2) return std::nullopt;
        const int month = std::stoi(name.substr(first));
        return month <= 12 ? std::optional<int>(month) : std::nullopt;
    }
    const int month = MonthByLetters(name);
    return month != 0 ? std::optional<int>(month) : std::nullopt;
}

// An empty text passes, so callers that need a digit test for emptiness themselves.
bool IsDigitsOnly(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace sw::values
