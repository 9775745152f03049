// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/DateRules.h"
#include "values/DateValue.h"

#include <gtest/gtest.h>

#include <string>

namespace sw::values {
namespace {

// Saturday 15 June 2024 stands for today in every case.
const int kToday = DateToSerial({2024, 6, 15});
// Stands in the tables for a refused text; no date is ever shown as this word.
constexpr char kFails[] = "fails";

// Builds a context without going through a format pattern. The fixed today keeps words such as
// "tomorrow" and the century of two-digit years independent of the clock.
TDateContext Context(TDateOrder order, char separator = '/', TQelYearDisDig years = yddAuto) {
    return {{order, separator}, years, kToday};
}

// What the field shows after the text is read, or kFails.
std::string Shown(const std::string& text, const TDateContext& context) {
    const TValueParse parse = ParseDate(text, false, context);
    if (!parse.valid) {
        // A refused text must also carry the general message, so Shown suits only texts that are
        // not blank; those get a different one.
        EXPECT_EQ(parse.message, "Invalid date value") << text;
        return kFails;
    }
    // Formatting the parsed serial again has to give the same text, which ties ParseDate and
    // DateText together in each accepted case.
    EXPECT_EQ(DateText(parse.date, context), parse.canonical) << text;
    return parse.canonical;
}

// One table, read under a month-first and a day-first short date format.
TEST(DateValue, TextsReadByTheFieldOrderOfTheShortDateFormat) {
    // The patterns supply order and separator. The year digits follow yddAuto instead, which is
    // why "dd/MM/yyyy" still shows 25/01/99.
    const TDateContext monthFirst{DateFormatFromPattern("M/d/yy"), yddAuto, kToday};
    const TDateContext dayFirst{DateFormatFromPattern("dd/MM/yyyy"), yddAuto, kToday};
    // The last two columns hold the expected text under each format. A year from 1934 to 2033 is
    // shown with two digits; outside that window it keeps four, because "33" would be read back as
    // 2033 and not as 1933.
    const struct {
        std::string text, monthFirst, dayFirst;
    } cases[] = {
        {"12599", "01/25/99", kFails},  // compact forms of five characters exist only month first
        {"1252024", "01/25/24", kFails},
        {"1-25-99", "01/25/99", kFails},
        {"1 25 99", "01/25/99", kFails},
        {" 1 ,, 25 .. 99 ", "01/25/99", kFails},
        {"250199", kFails, "25/01/99"},
        {"012599", "01/25/99", kFails},
        {"20240131", "01/31/24", "31/01/24"},  // from 12,320,000 on, year first
        {"01252024", "01/25/24", kFails},
        {"25011999", kFails, kFails},  // year 2501, month 19
        {"sept 3 2024", "09/03/24", kFails},
        {"3 sept 2024", kFails, "03/09/24"},
        {"dec 12 2024", "12/12/24", kFails},
        {"12 DEC 2024", kFails, "12/12/24"},
        {"Jly 4 2024", "07/04/24", kFails},
        {"2/29/2024", "02/29/24", kFails},
        {"29/2/2024", kFails, "29/02/24"},
        {"2/29/2023", kFails, kFails},
        {"2/30/2024", kFails, kFails},
        {"31/02/2024", kFails, kFails},
        {"1/2/2024", "01/02/24", "01/02/24"},
        {"1/1/34", "01/01/34", "01/01/34"},  // 1934, the first year of the window
        {"1/1/33", "01/01/33", "01/01/33"},  // 2033, its last
        {"1/1/1933", "01/01/1933", "01/01/1933"},
        {"1/1/2034", "01/01/2034", "01/01/2034"},
        {"1/1/0001", "01/01/0001", "01/01/0001"},
        {"1/1/0000", kFails, kFails},
        {"1/1/4000", kFails, kFails},
        {"1/1/3999", "01/01/3999", "01/01/3999"},
        {"1/25", kFails, kFails},
        {"1/2/3/4", kFails, kFails},
        {"/1/2", kFails, kFails},
        {"1/x2/2024", kFails, kFails},
        {"1/2/20\x01"
         "24",
         kFails, kFails},
        {"13/13/2024", kFails, kFails},
        {"123456789", kFails, kFails},
        {"today", "06/15/24", "15/06/24"},
        {"To Morrow", "06/16/24", "16/06/24"},
        {"yesterday", "06/14/24", "14/06/24"},
        {"NOW", "06/15/24", "15/06/24"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.text, monthFirst), c.monthFirst) << c.text;
        EXPECT_EQ(Shown(c.text, dayFirst), c.dayFirst) << c.text;
    }
}

// Looks at the date itself, since the shown text 01/25/99 does not name the century. The five
// digits split into month 1, day 25 and year 99, which the window makes 1999.
TEST(DateValue, CompactFormIsReadAsTheDateItNames) {
    const TValueParse parse = ParseDate("12599", false, Context(TDateOrder::MonthDayYear));
    // The date is read below, so a failed parse has to end the test here.
    ASSERT_TRUE(parse.valid);
    EXPECT_EQ(SerialToDate(parse.date).year, 1999);
    EXPECT_EQ(SerialToDate(parse.date).month, 1);
    EXPECT_EQ(SerialToDate(parse.date).day, 25);
}

// Six digits are taken as year, month and day in this order, so 240131 is 31 January 2024. Slashes
// are accepted although the separator is "-", which is then used for writing.
TEST(DateValue, YearFirstOrderAndItsCompactForm) {
    const TDateContext context = Context(TDateOrder::YearMonthDay, '-');
    EXPECT_EQ(Shown("2024-1-31", context), "24-01-31");
    EXPECT_EQ(Shown("20240131", context), "24-01-31");
    EXPECT_EQ(Shown("1900/1/31", context), "1900-01-31");
    EXPECT_EQ(Shown("240131", context), "24-01-31");
}

// yddFour writes out the century that the window chose for a typed 99. yddTwo drops the century
// even outside the window, so 1900 and 2100 both show 00 and the text no longer tells them apart.
TEST(DateValue, YearDisplayChoosesTwoOrFourDigits) {
    const struct {
        TQelYearDisDig years;
        std::string text, shown;
    } cases[] = {
        {yddAuto, "1/25/99", "01/25/99"},  {yddAuto, "1/25/1933", "01/25/1933"}, {yddFour, "1/25/99", "01/25/1999"},
        {yddTwo, "1/25/1900", "01/25/00"}, {yddTwo, "1/25/2100", "01/25/00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.text, Context(TDateOrder::MonthDayYear, '/', c.years)), c.shown) << c.text;
}

// The separator of the format decides what is written, not what may be typed: a slash is read as
// well, and compact digits receive the dots.
TEST(DateValue, SystemSeparatorIsReadAndWritten) {
    const TDateContext context = Context(TDateOrder::DayMonthYear, '.');
    EXPECT_EQ(Shown("25.1.1999", context), "25.01.99");
    EXPECT_EQ(Shown("25/1/1999", context), "25.01.99");
    EXPECT_EQ(Shown("250199", context), "25.01.99");
}

// A text of blanks counts as empty. The second argument decides whether that is accepted; if so,
// the result is kNullDate, which is distinct from serial 0, a real date in 1899.
TEST(DateValue, EmptyTextFollowsAllowNullAndGivesTheNullDate) {
    const TDateContext context = Context(TDateOrder::MonthDayYear);
    const TValueParse allowed = ParseDate("  ", true, context);
    EXPECT_TRUE(allowed.valid);
    EXPECT_EQ(allowed.date, kNullDate);
    EXPECT_EQ(allowed.canonical, "");
    const TValueParse required = ParseDate("", false, context);
    EXPECT_FALSE(required.valid);
    EXPECT_EQ(required.message, "A value must be entered");
}

// Numbers this long fit no integer type, so they must end as a refused text and not as a wrapped
// value that happens to look like a date.
TEST(DateValue, HugeTextsAreRefused) {
    const TDateContext context = Context(TDateOrder::MonthDayYear);
    EXPECT_FALSE(ParseDate(std::string(100000, '1'), false, context).valid);
    EXPECT_FALSE(ParseDate("1/1/" + std::string(100000, '9'), false, context).valid);
    // Leading zeros do not count against a day's two digits.
    EXPECT_EQ(ParseDate("1/" + std::string(100000, '0') + "2/2024", false, context).canonical, "01/02/24");
}

// An empty pattern falls back to month first with a slash. The letter e counts as a year field, so
// "ee/MM/dd" is year first, and a space can be the separator, as in "d MMM yyyy".
TEST(DateFormat, OrderAndSeparatorOfAShortDateFormat) {
    const struct {
        std::string pattern;
        TDateOrder order;
        char separator;
    } cases[] = {
        {"M/d/yy", TDateOrder::MonthDayYear, '/'},     {"dd.MM.yyyy", TDateOrder::DayMonthYear, '.'},
        {"yyyy-MM-dd", TDateOrder::YearMonthDay, '-'}, {"d MMM yyyy", TDateOrder::DayMonthYear, ' '},
        {"", TDateOrder::MonthDayYear, '/'},           {"ee/MM/dd", TDateOrder::YearMonthDay, '/'},
    };
    for (const auto& c : cases) {
        const TDateFormat format = DateFormatFromPattern(c.pattern);
        EXPECT_EQ(format.order, c.order) << c.pattern;
        EXPECT_EQ(format.separator, c.separator) << c.pattern;
    }
}

// Serial 0 is 30 December 1899, so 1 January 1900 is 2. The null date is the day before 1 January
// of year 1, just below the first real date.
TEST(DateRules, DayCountOfThePlatform) {
    EXPECT_EQ(DateToSerial({1899, 12, 30}), 0);
    EXPECT_EQ(DateToSerial({1900, 1, 1}), 2);
    EXPECT_EQ(DateToSerial({2024, 1, 31}), 45322);
    EXPECT_EQ(DateToSerial({1, 1, 1}) - 1, kNullDate);
    // The round trip covers the first date, both sides of zero and the end of February 1900: 60 is
    // the 28th and 61 is 1 March, because 1900 has no 29 February.
    for (const int serial : {kNullDate + 1, -1, 0, 59, 60, 61, 45322, 2958465}) {
        const TCivilDate date = SerialToDate(serial);
        EXPECT_EQ(DateToSerial(date), serial);
    }
    EXPECT_EQ(SerialToDate(2958465).year, 9999);
}

// Century years are leap years only when 400 divides them, so 2000 is one and 1900 is not. A month
// outside the calendar has 0 days, and year 0 is not a valid year.
TEST(DateRules, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DaysInMonth(2024, 13), 0);
    EXPECT_FALSE(IsValidDate(0, 1, 1));
    EXPECT_FALSE(IsValidDate(2024, 4, 31));
}

// The window starts 90 years before the current year and spans 100. For 2024 it runs from 1934 to
// 2033, so 34 and 33 fall almost a century apart; for 2100 it runs from 2010 to 2109.
TEST(DateRules, TwoDigitYearsInTheHundredYearsFromNinetyBefore) {
    EXPECT_EQ(WindowedYear(34, 2024), 1934);
    EXPECT_EQ(WindowedYear(33, 2024), 2033);
    EXPECT_EQ(WindowedYear(0, 2024), 2000);
    EXPECT_EQ(WindowedYear(99, 2024), 1999);
    EXPECT_EQ(WindowedYear(10, 2100), 2010);
    EXPECT_EQ(WindowedYear(9, 2100), 2109);
}

// Shortened spellings such as "Aprl", "jly" and "MCH" are recognised, and a lone "J" means January
// although June and July share the letter. Numbers may carry any count of leading zeros, but
// digits mixed with letters, as in "1a", are refused.
TEST(DateRules, MonthNamesReadByTheirLetters) {
    const struct {
        const char* text;
        int month;  // 0: no month
    } cases[] = {
        {"jan", 1},  {"J", 1},    {"JR", 1},   {"feb", 2},  {"mar", 3}, {"MCH", 3}, {"apr", 4},
        {"Aprl", 4}, {"may", 5},  {"jun", 6},  {"june", 6}, {"jul", 7}, {"jly", 7}, {"aug", 8},
        {"sept", 9}, {"oct", 10}, {"nov", 11}, {"dec", 12}, {"12", 12}, {"01", 1},  {" 7 ", 7},
        {"13", 0},   {"0", 0},    {"x", 0},    {"", 0},     {"1a", 0},  {"001", 1}, {"0000000000000000000000012", 12},
    };
    // MonthOf returns an optional; value_or turns its empty result into the 0 of the table.
    for (const auto& c : cases) EXPECT_EQ(MonthOf(c.text).value_or(0), c.month) << c.text;
}

}  // namespace
}  // namespace sw::values
