// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the stored colour schemes, as plain functions: no widgets,
// no application object needed.
#include "controls/ColorSchemeRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace sw {
namespace {

// Checks the scheme rules by running tables of input through functions that keep no state, so
// neither the rows nor the tests depend on their order. The rules cover the way from a store to a
// control's colours: which application's name applies, whether it may name a scheme, and what its
// stored texts mean. Unusable text never raises an error; it gives an empty optional, which leaves
// that colour unset. The constant is the high bit that marks a system colour, with the colour's
// index added to it.
constexpr TColorValue kSystem = static_cast<TColorValue>(0x80000000u);

struct ColorTextCase {
    const char* text;
    // Empty means that the text is refused. It has to differ from 0, which is a valid colour,
    // black.
    std::optional<TColorValue> color;
};

TEST(ColorSchemeRules, ColorTextsReadAsNamesOrNumbersAndAnythingElseAsNone) {
    // Case and surrounding blanks do not matter. Plain colours end at $FFFFFF, so $1000000 is
    // refused, while $1FFFFFFF passes as the value of clNone. 2147483656 is $80000008 in decimal
    // and is accepted; -2147483640 has the same 32 bits when read as signed, but the minus sign
    // rules it out.
    const ColorTextCase cases[] = {
        {"clAqua", 0xFFFF00},
        {"CLWINDOW", kSystem + 5},
        {"clwindowtext", kSystem + 8},
        {"  clRed ", 0x0000FF},
        {"clBtnFace", kSystem + 15},
        {"clMoneyGreen", 0xC0DCC0},
        {"clNone", 0x1FFFFFFF},
        {"16777162", 16777162},
        {"0", 0},
        {"$FFFF00", 0xFFFF00},
        {"$ff", 0xFF},
        {"0x0000ff", 0xFF},
        {"$80000008", kSystem + 8},
        {"2147483656", kSystem + 8},
        {"$1FFFFFFF", 0x1FFFFFFF},
        // Garbage, negative numbers and values outside the colour encoding.
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"clPink", std::nullopt},
        {"cl", std::nullopt},
        {"banana", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"+5", std::nullopt},
        {"-1", std::nullopt},
        {"-2147483640", std::nullopt},
        {"$", std::nullopt},
        {"$GG", std::nullopt},
        {"0x", std::nullopt},
        {"$1000000", std::nullopt},
        {"$8000001F", std::nullopt},
        {"$FFFFFFFF", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"clRed, clBlue", std::nullopt},
    };
    for (const ColorTextCase& c : cases) EXPECT_EQ(ColorFromText(c.text), c.color) << '"' << c.text << '"';
}

struct AppNameCase {
    bool autoLoad;
    std::string stored;
    // Empty when the window offers no name at all, as opposed to offering an empty one. With
    // automatic loading both resolve to no name, and the stored name is not used as a substitute.
    std::optional<std::string> window;
    std::string resolved;
};

TEST(ColorSchemeRules, AppNameComesFromTheWindowWithAutoLoadAndFromTheLinkWithout) {
    const AppNameCase cases[] = {
        // The program's windows offer no name: nothing is read.
        {true, "", std::nullopt, ""},
        {true, "Stored", std::nullopt, ""},
        {true, "", std::string("Calc"), "Calc"},
        {true, "Stored", std::string("Calc"), "Calc"},
        {true, "", std::string(""), ""},
        {false, "Stored", std::string("Calc"), "Stored"},
        {false, "Stored", std::nullopt, "Stored"},
        {false, "", std::string("Calc"), ""},
    };
    for (const AppNameCase& c : cases)
        EXPECT_EQ(ResolveAppName(c.autoLoad, c.stored, c.window), c.resolved)
            << c.autoLoad << " '" << c.stored << "' '" << c.window.value_or("<none>") << "'";
}

TEST(ColorSchemeRules, OnlyASingleKeyLevelNamesAScheme) {
    // The name becomes one level of the store's path, so separators of either kind and the two dot
    // names are refused. A leading dot alone is fine.
    const std::pair<const char*, bool> cases[] = {
        {"Calc", true}, {"My App 2", true}, {".hidden", true}, {"", false},
        {".", false},   {"..", false},      {"a/b", false},    {"..\\..\\etc", false},
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(IsSchemeAppName(name), valid) << name;
}

TEST(ColorSchemeRules, SchemeReadsTheFourRolesAndTheSpecialPairsWhileThereAreAny) {
    // For the numbered pairs the digit comes after Text, so SpecialText1 is the font of Special1.
    // One usable half is enough for a pair to exist: Special0 has only a background and Special1
    // only a font.
    const TSchemeValues values{
        {"Focused", "clRed"}, {"FOCUSEDTEXT", "$FFFFFF"}, {"Selected", "junk"},        {"flyover", "16777162"},
        {"MsgBoxText", "-8"}, {"Special0", "clLime"},     {"SpecialText1", "clBlack"}, {"Special3", "clNavy"},
    };
    const TColorScheme scheme = SchemeFromValues(values);

    struct Expected {
        const char* role;
        std::optional<TColorValue> font;
        std::optional<TColorValue> background;
    };
    // "selected" in lower case must find the role too. Its stored text is junk, so the role is
    // there with both colours empty.
    const Expected expected[] = {
        {"Focused", 0xFFFFFF, 0x0000FF},      {"selected", std::nullopt, std::nullopt},
        {"FlyOver", std::nullopt, 16777162},  {"MsgBox", std::nullopt, std::nullopt},
        {"Special0", std::nullopt, 0x00FF00}, {"Special1", 0x000000, std::nullopt},
    };
    for (const Expected& e : expected) {
        const auto found = scheme.find(e.role);
        // Must be fatal, since the lines below dereference the iterator.
        ASSERT_NE(found, scheme.end()) << e.role;
        EXPECT_EQ(found->second.Font, e.font) << e.role;
        EXPECT_EQ(found->second.Background, e.background) << e.role;
    }
    // Special2 is missing, so Special3 is never reached.
    EXPECT_EQ(scheme.size(), 6u);
    EXPECT_EQ(scheme.count("Special3"), 0u);
}

TEST(ColorSchemeRules, EmptyStoreGivesTheFourRolesWithNothingSet) {
    const TColorScheme scheme = SchemeFromValues({});
    // The four roles exist even without stored values; the special pairs do not.
    ASSERT_EQ(scheme.size(), 4u);
    for (const auto& [role, colors] : scheme) {
        EXPECT_FALSE(colors.Font) << role;
        EXPECT_FALSE(colors.Background) << role;
    }
}

}  // namespace
}  // namespace sw
