// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/DateValue.h"

#include "util/StringUtils.h"

#include <algorithm>
#include <optional>
#include <string>

namespace sw::values {

namespace {

// An eight-digit text from 12320000 on cannot be a month-first or day-first
// date (month 12, day 32 at the least), so it is read year first.
constexpr long kYearFirstCompact = 12320000;

// The value of a digit text with at most `digits` significant digits; texts
// of any length reach here, so a longer one is refused before it is read.
std::optional<int> SmallNumber(std::string_view text, std::size_t digits) {
    if (text.empty() || !IsDigitsOnly(text)) return std::nullopt;
    // Leading zeros don't count towards the limit, so "007" passes with two digits allowed and
    // gives 7. The limit also keeps std::stoi in range.
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) return 0;
    if (text.size() - first > digits) return std::nullopt;
    return std::stoi(std::string(text.substr(first)));
}

// Every space, comma, minus sign, full stop and slash becomes the separator,
// and runs of separators one separator.
std::string WithOneSeparator(std::string_view text, char separator) {
    std::string result;
    for (char c : text) {
        if (c == ' ' || c == ',' || c == '-' || c == '.' || c == '/') c = separator;
        // Different marks collapse together because each is replaced before this test: "12 - 31,
        // 1999" becomes "12/31/1999" with a slash as separator.
        if (c == separator && !result.empty() && result.back() == separator) continue;
        result += c;
    }
    return result;
}

void InsertSeparator(std::string& text, std::size_t position, char separator) {
    text.insert(position - 1, 1, separator);
}

// Separators put into a compact digit form by its length (positions from 1,
// the later one first); false when the length has no compact form.
bool SeparateCompact(std::string& text, TDateOrder& order, char separator) {
    switch (text.size()) {
        case 5:
        case 7:
            // An odd length means a one-digit month in front, which only the month-first order
            // accepts: "12599" becomes "125/99", then "1/25/99".
            if (order != TDateOrder::MonthDayYear) return false;
            InsertSeparator(text, 4, separator);
            InsertSeparator(text, 2, separator);
            return true;
        case 6:
            InsertSeparator(text, 5, separator);
            InsertSeparator(text, 3, separator);
            return true;
        case 8:
            // The digit test comes first so that std::stol never meets letters. The switch goes
            // back to the caller through `order`, because the parts must then be assigned year
            // first: "20240131" becomes "2024/01/31".
            if (IsDigitsOnly(text) && std::stol(text) >= kYearFirstCompact) order = TDateOrder::YearMonthDay;
            if (order == TDateOrder::YearMonthDay) {
                InsertSeparator(text, 7, separator);
                InsertSeparator(text, 5, separator);
            } else {
                InsertSeparator(text, 5, separator);
                InsertSeparator(text, 3, separator);
            }
            return true;
        default: return false;
    }
}

struct DateParts {
    std::string_view month, day, year;
};

// The views point into the caller's text, which must outlive the result. The initialisers follow
// the fields of DateParts (month, day, year), not the order typed.
DateParts AssignParts(std::string_view first, std::string_view second, std::string_view rest, TDateOrder order) {
    switch (order) {
        case TDateOrder::DayMonthYear: return {second, first, rest};
        case TDateOrder::YearMonthDay: return {second, rest, first};
        case TDateOrder::MonthDayYear: break;
    }
    return {first, second, rest};
}

std::optional<int> YearOf(std::string_view text, int currentYear) {
    const std::optional<int> year = SmallNumber(text, 4);
    // The length of the text decides, not its value: "05" is placed in the hundred-year window,
    // while "0005" stays year 5.
    if (year && text.size() <= 2) return WindowedYear(*year, currentYear);
    return year;
}

std::optional<int> ReadSeparatedDate(const std::string& text, TDateOrder order, const TDateContext& context) {
    const char separator = context.format.separator;
    const std::size_t firstCut = text.find(separator);
    const std::size_t secondCut = text.find(separator, firstCut + 1);
    if (firstCut == std::string::npos || secondCut == std::string::npos) return std::nullopt;
    const std::string_view whole(text);
    const std::string_view rest = whole.substr(secondCut + 1);
    // A third separator is refused here, as ParseDate lets any count from two up through.
    if (rest.find(separator) != std::string_view::npos) return std::nullopt;
    const DateParts parts =
        AssignParts(whole.substr(0, firstCut), whole.substr(firstCut + 1, secondCut - firstCut - 1), rest, order);
    const std::optional<int> month = MonthOf(parts.month);
    const std::optional<int> day = SmallNumber(parts.day, 2);
    const std::optional<int> year = YearOf(parts.year, SerialToDate(context.today).year);
    // The optionals are tested before they are dereferenced; IsValidDate then turns away dates
    // such as 31 April, which DateToSerial would count as 1 May.
    if (!month || !day || !year || !IsValidDate(*year, *month, *day)) return std::nullopt;
    return DateToSerial({*year, *month, *day});
}

TValueParse AcceptedDate(int serial, const TDateContext& context) {
    // The text is written afresh from the serial in the field's format, so a date read year first
    // still comes back in the user's order.
    TValueParse parse = Accepted(DateText(serial, context));
    parse.date = serial;
    return parse;
}

std::string TwoDigits(int value) { return PadLeftZeros(std::to_string(value), 2); }

}  // namespace

TDateFormat DateFormatFromPattern(std::string_view shortFormat) {
    TDateFormat format;
    format.order = DateOrderOf(shortFormat);
    const auto separator = std::find_if(shortFormat.begin(), shortFormat.end(), [](char c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Bytes from 128 up are skipped, so that no single byte of a multi-byte UTF-8 character
        // becomes the separator.
        return !letter && static_cast<unsigned char>(c) < 128;
    });
    if (separator != shortFormat.end()) format.separator = *separator;
    return format;
}

TValueParse ParseDate(std::string_view text, bool allowNull, const TDateContext& context) {
    const std::string trimmed = TrimText(text);
    if (trimmed.empty()) return EmptyText(allowNull);
    if (const std::optional<int> offset = DateKeywordOffset(trimmed))
        return AcceptedDate(context.today + *offset, context);

    const char separator = context.format.separator;
    // A copy, since SeparateCompact may change the order for this text alone.
    TDateOrder order = context.format.order;
    std::string date = WithOneSeparator(trimmed, separator);
    const auto separators = std::count(date.begin(), date.end(), separator);
    // One separator can't divide three parts. Without any, SeparateCompact must put them in; two
    // or more go straight to ReadSeparatedDate.
    if (separators == 1 || (separators == 0 && !SeparateCompact(date, order, separator))) return Refused(kInvalidDate);
    const std::optional<int> serial = ReadSeparatedDate(date, order, context);
    return serial ? AcceptedDate(*serial, context) : Refused(kInvalidDate);
}

std::string DateText(int serial, const TDateContext& context) {
    if (serial == kNullDate) return {};
    const TCivilDate date = SerialToDate(serial);
    const int currentYear = SerialToDate(context.today).year;
    // The automatic display shortens a year only when YearOf would read the two digits back as the
    // same year: with today in 2024, 1999 becomes "99" but 1933 is written in full, as "33" would
    // mean 2033.
    const bool twoDigits =
        context.yearDisplay == yddTwo || (context.yearDisplay == yddAuto && IsInYearWindow(date.year, currentYear));
    // Padding to four digits matters for early years: year 33 is written "0033", which YearOf does
    // not place in the window.
    const std::string year = twoDigits ? TwoDigits(date.year % 100) : PadLeftZeros(std::to_string(date.year), 4);
    const std::string sep(1, context.format.separator);
    switch (context.format.order) {
        case TDateOrder::DayMonthYear: return TwoDigits(date.day) + sep + TwoDigits(date.month) + sep + year;
        case TDateOrder::YearMonthDay: return year + sep + TwoDigits(date.month) + sep + TwoDigits(date.day);
        case TDateOrder::MonthDayYear: break;
    }
    return TwoDigits(date.month) + sep + TwoDigits(date.day) + sep + year;
}

}  // namespace sw::values
