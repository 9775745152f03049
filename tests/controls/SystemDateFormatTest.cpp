// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SystemDateFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace sw {
namespace {

// The locale is built from its language and territory, so the pattern comes from Qt's own locale
// data and the result does not hang on the settings of whoever runs the test.
values::TDateFormat FormatOf(QLocale::Language language, QLocale::Territory territory) {
    return values::DateFormatFromPattern(QLocale(language, territory).dateFormat(QLocale::ShortFormat).toStdString());
}

// The short date formats of the platform's locales read as the date fields need them.
TEST(SystemDateFormat, LocalesGiveTheirFieldOrderAndSeparator) {
    // The separator tells apart formats that share an order: a German pattern such as dd.MM.yy
    // gives day, month, year with '.', while the British one has the same order with '/'.
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        values::TDateOrder order;
        char separator;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, values::TDateOrder::MonthDayYear, '/'},
        {QLocale::English, QLocale::UnitedKingdom, values::TDateOrder::DayMonthYear, '/'},
        {QLocale::German, QLocale::Germany, values::TDateOrder::DayMonthYear, '.'},
        {QLocale::Chinese, QLocale::China, values::TDateOrder::YearMonthDay, '/'},
    };
    for (const auto& c : cases) {
        const values::TDateFormat format = FormatOf(c.language, c.territory);
        EXPECT_EQ(format.order, c.order) << QLocale::territoryToString(c.territory).toStdString();
        EXPECT_EQ(format.separator, c.separator) << QLocale::territoryToString(c.territory).toStdString();
    }
}

}  // namespace
}  // namespace sw
