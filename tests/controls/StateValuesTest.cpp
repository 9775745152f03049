// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StateValues.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Unreadable text gives no value instead of false, so a caller can keep what it had. Even "1" and
// "yes" are not accepted.
TEST(StateValues, BooleansAreReadIgnoringCaseAndUnknownNamesGiveNothing) {
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"True", true},        {"FALSE", false},    {"tRuE", true},     {"false", false},
        {"yes", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt}, {"Truee", std::nullopt},
    };
    for (const auto& row : cases) EXPECT_EQ(TextToBoolean(QString::fromLatin1(row.text)), row.value) << row.text;
    EXPECT_EQ(BooleanToText(true), QStringLiteral("True"));
    EXPECT_EQ(BooleanToText(false), QStringLiteral("False"));
}

// The whole text has to be a number: "12abc" gives 0 and not 12. A sign goes before the dollar, so
// "-$10" is -16, and "$1E" is 1 * 16 + 14 = 30. A number too large for an int gives 0 and is not
// clamped. A result of 0 therefore does not tell "0" from unreadable text.
TEST(StateValues, IntegersAreDecimalOrDollarHexAndAnythingElseIsZero) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"102", 102},       {"-7", -7},
        {"+5", 5},          {"$1E", 30},
        {"$ff", 255},       {"-$10", -16},
        {"abc", 0},         {"", 0},
        {"12abc", 0},       {"0x10", 0},
        {"1.5", 0},         {"$", 0},
        {"99999999999", 0}, {"-2147483640", -2147483640},
    };
    for (const auto& row : cases) EXPECT_EQ(TextToInteger(QString::fromLatin1(row.text)), row.value) << row.text;
}

// The hexadecimal prefix differs from TextToInteger: "$10" is unreadable here and "0x10" is
// unreadable there. "0x12C" is 256 + 32 + 12 = 300. No readable row yields 77, so that result can
// only be the fallback.
TEST(StateValues, WindowBoundsAreDecimalOrZeroXHexWithTheCurrentValueAsFallback) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"389", 389}, {"-8", -8}, {"0x12C", 300}, {"0X10", 16}, {"$10", 77}, {"wide", 77}, {"", 77},
    };
    for (const auto& row : cases)
        EXPECT_EQ(BoundsTextToInteger(QString::fromLatin1(row.text), 77), row.value) << row.text;
}

TEST(StateValues, TrimmingDropsBlanksAndControlCharactersAtBothEnds) {
    // Only the ends are trimmed; the blanks around the asterisk stay.
    EXPECT_EQ(TrimValue(QStringLiteral(" \t 7 * 6\r\n")), QStringLiteral("7 * 6"));
    EXPECT_EQ(TrimValue(QStringLiteral("\x01\x1f")), QString());
    EXPECT_EQ(TrimValue(QStringLiteral("a=b")), QStringLiteral("a=b"));
}

// The height is size * 96 / 72, rounded to the nearest whole number and negated: 8 gives 10.67 and
// so -11, 10 gives 13.33 and so -13.
TEST(StateValues, FontHeightIsMinusTheSizeAtNinetySixDotsPerInch) {
    const struct {
        int size;
        int height;
    } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {72, -96}};
    for (const auto& row : cases) EXPECT_EQ(FontHeightFromSize(row.size), row.height) << row.size;
}

TEST(StateValues, FontStyleIsTheSetOfItsMembersWithoutSpaces) {
    // One font collects the styles step by step, so each check also shows that the earlier members
    // stay in front.
    QFont font;
    EXPECT_EQ(FontStyleToText(font), QStringLiteral("[]"));
    font.setBold(true);
    EXPECT_EQ(FontStyleToText(font), QStringLiteral("[fsBold]"));
    font.setItalic(true);
    EXPECT_EQ(FontStyleToText(font), QStringLiteral("[fsBold,fsItalic]"));
    font.setUnderline(true);
    font.setStrikeOut(true);
    EXPECT_EQ(FontStyleToText(font), QStringLiteral("[fsBold,fsItalic,fsUnderline,fsStrikeOut]"));
}

TEST(StateValues, FontStyleReadsNamesBetweenSpacesCommasAndBracketsSkippingUnknownOnes) {
    const struct {
        const char* text;
        bool bold, italic, underline, strikeOut;
    } cases[] = {
        {"[]", false, false, false, false},
        {"[fsItalic]", false, true, false, false},
        {"[ fsBold , FSSTRIKEOUT ]", true, false, false, true},
        {"fsUnderline fsShadow", false, false, true, false},
    };
    for (const auto& row : cases) {
        QFont font;
        // Three styles are on beforehand, so a row shows that styles it does not name are switched
        // off: "[]" clears them all. Strike-out starts off and has to be switched on by its name.
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        ApplyFontStyleText(font, QString::fromLatin1(row.text));
        EXPECT_EQ(font.bold(), row.bold) << row.text;
        EXPECT_EQ(font.italic(), row.italic) << row.text;
        EXPECT_EQ(font.underline(), row.underline) << row.text;
        EXPECT_EQ(font.strikeOut(), row.strikeOut) << row.text;
    }
}

TEST(StateValues, FontGivesItsSevenKeysInAlphabeticalOrder) {
    QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
    font.setFixedPitch(true);
    font.setUnderline(true);
    // The vector comparison covers the order as well as the pairs. Height follows from size 10 as
    // above, while a QFont holds no colour, so the Color entry cannot come from the font.
    const std::vector<std::pair<QString, QString>> expected = {
        {"Charset", "1"},     {"Color", "-2147483640"}, {"Height", "-13"},          {"Name", "DejaVu Sans Mono"},
        {"Pitch", "fpFixed"}, {"Size", "10"},           {"Style", "[fsUnderline]"},
    };
    EXPECT_EQ(FontToValues(font), expected);
}

TEST(StateValues, FontValuesApplyAndUnreadableOnesKeepTheFont) {
    QFont font(QStringLiteral("Sans Serif"), 8);
    ApplyFontValue(font, QStringLiteral("Name"), QStringLiteral("Courier"));
    // Keys and the pitch names are matched ignoring case.
    ApplyFontValue(font, QStringLiteral("size"), QStringLiteral("14"));
    ApplyFontValue(font, QStringLiteral("Pitch"), QStringLiteral("FPFIXED"));
    EXPECT_EQ(font.family(), QStringLiteral("Courier"));
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.fixedPitch());

    // An unreadable size leaves 14 in place, where TextToInteger alone would give 0.
    ApplyFontValue(font, QStringLiteral("Size"), QStringLiteral("big"));
    ApplyFontValue(font, QStringLiteral("Pitch"), QStringLiteral("fpWide"));
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.fixedPitch());

    // The height replaces the size set earlier, by the reverse sum: 16 * 72 / 96 = 12.
    ApplyFontValue(font, QStringLiteral("Height"), QStringLiteral("-16"));
    EXPECT_EQ(font.pointSize(), 12);
    ApplyFontValue(font, QStringLiteral("Pitch"), QStringLiteral("fpVariable"));
    EXPECT_FALSE(font.fixedPitch());
}

}  // namespace
}  // namespace sw
