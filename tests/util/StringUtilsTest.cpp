// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/StringUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace sw {
namespace {

// Positions count from 1. A count that runs past the end is clipped, while a zero or negative
// count, or a start beyond the text, cuts nothing.
TEST(StringUtils, CutTextRemovesAndReturnsThePiece) {
    const struct {
        const char* s;
        int from, count;
        const char* piece;
        const char* left;
    } cases[] = {
        {"abcdef", 2, 3, "bcd", "aef"}, {"abc", 1, 0, "", "abc"}, {"abc", 2, 10, "bc", "a"}, {"abc", 1, -1, "", "abc"},
        {"abc", 4, 1, "", "abc"},       {"abc", 1, 3, "abc", ""}, {"", 1, 2, "", ""},
    };
    for (const auto& c : cases) {
        // CutText changes its argument, so each case works on a fresh copy.
        std::string s = c.s;
        EXPECT_EQ(CutText(s, c.from, c.count), c.piece) << c.s << " " << c.from << " " << c.count;
        EXPECT_EQ(s, c.left) << c.s << " " << c.from << " " << c.count;
    }
}

// pos counts from the character at from, not from the start of the text. In "a=b=c" with from 3
// and pos 2, the piece is the one character before the delimiter and two characters go, which
// leaves "a=c". A pos of 1 gives an empty piece but still drops the delimiter; a pos of 0 changes
// nothing.
TEST(StringUtils, CutBeforeTakesThePieceAndDropsTheDelimiter) {
    const struct {
        const char* s;
        int from, pos;
        const char* piece;
        const char* left;
    } cases[] = {
        {"mm:millimeters", 1, 3, "mm", "millimeters"},
        {"km", 1, 3, "km", ""},
        {"a=b=c", 3, 2, "b", "a=c"},
        {"=x", 1, 1, "", "x"},
        {"abc", 1, 0, "", "abc"},
    };
    for (const auto& c : cases) {
        std::string s = c.s;
        EXPECT_EQ(CutBefore(s, c.from, c.pos), c.piece) << c.s;
        EXPECT_EQ(s, c.left) << c.s;
    }
}

// The result counts from 1 and names the first match. An empty search text counts as absent, so it
// gives 4 for "abc" and not 1.
TEST(StringUtils, PosOrEndGivesLengthPlusOneWhenAbsent) {
    EXPECT_EQ(PosOrEnd("=", "abc"), 4);
    EXPECT_EQ(PosOrEnd("=", "a=b=c"), 2);
    EXPECT_EQ(PosOrEnd("=", ""), 1);
    EXPECT_EQ(PosOrEnd("bc", "abcbc"), 2);
    EXPECT_EQ(PosOrEnd("", "abc"), 4);
}

// The length plus one is what lets the last piece be cut without a special case. In "kn:knots" the
// delimiter is at 3; the remaining "knots" has none, so PosOrEnd gives 6 and CutBefore takes the
// five characters and leaves nothing.
TEST(StringUtils, PosOrEndAndCutBeforeSplitAtAMissingDelimiter) {
    std::string s = "kn:knots";
    EXPECT_EQ(CutBefore(s, 1, PosOrEnd(":", s)), "kn");
    EXPECT_EQ(CutBefore(s, 1, PosOrEnd(":", s)), "knots");
    EXPECT_EQ(s, "");
}

TEST(StringUtils, SameTextNoCaseFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(SameTextNoCase("Pi", "PI"));
    EXPECT_TRUE(SameTextNoCase("", ""));
    EXPECT_TRUE(SameTextNoCase("a1_z", "A1_Z"));
    EXPECT_FALSE(SameTextNoCase("Pi", "Pie"));
    EXPECT_FALSE(SameTextNoCase("@", "`"));  // 0x40 and 0x60 differ by the case bit only
    EXPECT_FALSE(SameTextNoCase("[", "{"));
    // E-acute in Latin-1: 0xC9 upper case, 0xE9 lower case; not folded.
    EXPECT_FALSE(SameTextNoCase("caf\xE9", "CAF\xC9"));
    // The same byte above 127 on both sides matches itself, while the letters before it are still
    // folded.
    EXPECT_TRUE(SameTextNoCase("caf\xE9", "CAF\xE9"));
}

TEST(StringUtils, PrefixAndSuffixWithoutCase) {
    EXPECT_TRUE(StartsWithNoCase("Degrees", "deg"));
    EXPECT_TRUE(StartsWithNoCase("abc", ""));
    EXPECT_FALSE(StartsWithNoCase("de", "deg"));
    EXPECT_TRUE(EndsWithNoCase("file.INI", ".ini"));
    // A suffix longer than the text has to give false.
    EXPECT_FALSE(EndsWithNoCase("ini", ".ini"));
    EXPECT_EQ(UpperCaseAscii("abc\xE9z1"), "ABC\xE9Z1");
}

// Blanks and control characters go from both ends, but the space between x and y stays.
TEST(StringUtils, TrimAndReverse) {
    EXPECT_EQ(TrimText(" \t\r\n x y \x01"), "x y");
    EXPECT_EQ(TrimText("   "), "");
    EXPECT_EQ(TrimText("\xA0x\xA0"), "\xA0x\xA0");  // only codes up to 32 are blanks
    EXPECT_EQ(ReverseText("abc"), "cba");
    EXPECT_EQ(ReverseText(""), "");
}

// The text is read from the left, and two neighbouring ampersands form a pair before a single one
// is considered. "a&&&b" is thus a pair, which leaves one "&", and then a single mark, which goes:
// "a&b".
TEST(StringUtils, StripHotkeyDropsSingleAmpersandsAndKeepsOneOfAPair) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"&Length", "Length"},
        {"Fish && Chips", "Fish & Chips"},
        {"&&&", "&"},
        {"Trailing&", "Trailing"},
        {"&", ""},
        {"&&", "&"},
        {"a&&&b", "a&b"},
        {"&&&&", "&&"},
        {"No marks", "No marks"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripHotkey(c.in), c.out) << c.in;
        EXPECT_EQ(StripAccelerators(c.in, true), c.out) << c.in;
        // With false the caption must come back untouched, pairs included.
        EXPECT_EQ(StripAccelerators(c.in, false), c.in) << c.in;
    }
}

// With show set, the "&" stays in front of the accelerator and pairs stay doubled; without it the
// mark goes and pairs fold to one. A single "&" earlier in the caption is dropped either way.
TEST(StringUtils, SplitAcceleratorCutsAtTheLastSingleAmpersand) {
    const struct {
        const char* caption;
        bool show;
        const char* before;
        const char* accel;
        const char* after;
    } cases[] = {
        {"Stay on &Top", true, "Stay on ", "&T", "op"},
        {"Stay on &Top", false, "Stay on ", "T", "op"},
        {"&File", true, "", "&F", "ile"},
        {"Fish && &Chips && more", true, "Fish && ", "&C", "hips && more"},
        {"Fish && &Chips && more", false, "Fish & ", "C", "hips & more"},
        // Only the last single "&" marks the accelerator; earlier ones drop.
        {"&a&b", true, "a", "&b", ""},
        {"&a&b", false, "a", "b", ""},
        // No single "&": all Before, pairs kept or folded.
        {"Fish && Chips", true, "Fish && Chips", "", ""},
        {"Fish && Chips", false, "Fish & Chips", "", ""},
        {"Plain", true, "Plain", "", ""},
        {"", false, "", "", ""},
        // "&&&x": a pair, then the accelerator x.
        {"&&&x", true, "&&", "&x", ""},
        {"&&&x", false, "&", "x", ""},
        // A trailing "&" marks nothing and vanishes.
        {"Go&", true, "Go", "", ""},
        {"&Go&", true, "", "&G", "o"},
        // A UTF-8 letter is kept whole: "&Ä" (C3 84).
        {"&\xC3\x84pfel", false, "", "\xC3\x84", "pfel"},
    };
    for (const auto& c : cases) {
        const AcceleratorParts p = SplitAccelerator(c.caption, c.show);
        EXPECT_EQ(p.before, c.before) << c.caption << " show=" << c.show;
        EXPECT_EQ(p.accel, c.accel) << c.caption << " show=" << c.show;
        // For "&Go&" the mark at the end has no letter to stand for, so the earlier one wins and
        // "o" is what follows.
        EXPECT_EQ(p.after, c.after) << c.caption << " show=" << c.show;
    }
}

// The width is a minimum: longer text is never cut, and a width of 0 or below adds nothing. Blanks
// are trimmed before the length is measured, so " 7 " counts as one character and two blanks
// become "00".
TEST(StringUtils, PadZerosTrimsThenPads) {
    EXPECT_EQ(PadLeftZeros(" 7 ", 3), "007");
    EXPECT_EQ(PadLeftZeros("1234", 3), "1234");
    EXPECT_EQ(PadLeftZeros("123", 3), "123");
    EXPECT_EQ(PadLeftZeros("  ", 2), "00");
    EXPECT_EQ(PadLeftZeros("5", 0), "5");
    EXPECT_EQ(PadLeftZeros("5", -3), "5");
    EXPECT_EQ(PadRightZeros(" 7 ", 3), "700");
    EXPECT_EQ(PadRightZeros("1234", 3), "1234");
}

TEST(StringUtils, ExeDirectoryIsTheRunningProgramsFolder) {
    const std::string dir = ExeDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.front(), '/');
    // The closing slash lets a file name be appended directly, as the next check does.
    EXPECT_EQ(dir.back(), '/');
    // The test executable itself lies in that folder.
    EXPECT_EQ(access((dir + "util_tests").c_str(), X_OK), 0) << dir;
}

TEST(StringUtils, CharacterSets) {
    // The literal is split because a hex escape takes in as many hex digits as follow: "\xFFa"
    // would be read as one escape too large for a char.
    const CharSet set = TextToCharSet(
        "cab\xFF"
        "a");
    // The letter a occurs twice but counts once.
    EXPECT_EQ(set.count(), 4u);
    // The members come out in code order, not in the order they were given. 0xFF comes last, so it
    // must be handled as 255 and not as a negative char.
    EXPECT_EQ(CharSetToText(set), "abc\xFF");
    EXPECT_EQ(CharSetToText(CharSet()), "");
    EXPECT_EQ(FilterChars("a1b2c3\xFF", set), "abc\xFF");
    EXPECT_EQ(FilterChars("xyz", set), "");
    CharSet withNul;
    withNul.set(0);
    // The expected text is built by length, since a "\0" literal would convert to an empty string.
    EXPECT_EQ(CharSetToText(withNul), std::string(1, '\0'));
}

// Numbers outside 0 to 3, negative ones included, give an empty name.
TEST(StringUtils, ColourRoleNamesAndBoolToInt) {
    EXPECT_EQ(ColourRoleName(0), "Focused");
    EXPECT_EQ(ColourRoleName(1), "Selected");
    EXPECT_EQ(ColourRoleName(2), "FlyOver");
    EXPECT_EQ(ColourRoleName(3), "MsgBox");
    EXPECT_EQ(ColourRoleName(4), "");
    EXPECT_EQ(ColourRoleName(-1), "");
    EXPECT_EQ(BoolToInt(true), 1);
    EXPECT_EQ(BoolToInt(false), 0);
}

// Well-formed lead and continuation bytes are not enough. C0 AF would decode to 0x2F, a value that
// fits one byte; ED A0 80 would be the surrogate U+D800; F4 90 80 80 would be U+110000, one past
// the last code point F4 8F BF BF. In E2 28 A1 the second byte lies outside 80 to BF.
TEST(StringUtils, IsValidUtf8) {
    const struct {
        const char* name;
        std::string text;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII", "2.5*4", true},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
        {"last code point", "\xF4\x8F\xBF\xBF", true},
        {"Latin-1 byte", "caf\xE9", false},
        {"stray continuation", "\x80", false},
        {"cut at the end", "\xE2\x82", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"continuation missing inside", "\xE2\x28\xA1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.name;
}

}  // namespace
}  // namespace sw
