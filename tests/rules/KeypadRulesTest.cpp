// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's rules without a window: the key table, the picture names, and
// what clicks and double-clicks do to the input line. A double-click is fed
// as the window delivers it: a click, then the second press.
#include "app/keypad/KeypadRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace sw {
namespace {

// Drives the keypad's rules with a line of text and a series of presses, and checks the line that
// results. Key looks a tag up in the key table and goes on to use the entry it found, so it must
// be given a tag that exists. RunPresses hands the line left by one press to the next, which
// matters because a double-click arrives as a click that has already changed the text and a second
// press that corrects it. Other tests check the table itself and call the second-press handlers
// directly.
const TKeypadKey& Key(const char* tagText) {
    const TKeypadKey* key = FindKeypadKey(tagText);
    EXPECT_NE(key, nullptr) << tagText;
    return *key;
}

// ---- The keys ----

TEST(KeypadKeys, SeventeenKeysTileThePanelWithoutOverlap) {
    // One counter for each pixel of the panel. A gap leaves a 0 and an overlap a 2, so a count of
    // 1 throughout proves that the keys tile it.
    std::vector<int> covered(kKeypadWidth * kKeypadHeight, 0);
    std::set<std::string> names;
    for (const TKeypadKey& key : kKeypadKeys) {
        names.insert(key.Name);
        // A key's name and its tag may differ in their first two characters; what follows must
        // agree.
        EXPECT_EQ(std::string(key.Name).substr(2), std::string(key.TagText).substr(2)) << key.Name;
        EXPECT_EQ(std::string(key.TagText).substr(0, 2), "KP");
        for (int y = key.Top; y < key.Top + key.Height; ++y)
            for (int x = key.Left; x < key.Left + key.Width; ++x) {
                // This has to stop the test before the next line, which would otherwise count
                // outside the panel's row or beyond the vector.
                ASSERT_TRUE(x < kKeypadWidth && y < kKeypadHeight) << key.Name;
                ++covered[std::size_t(y * kKeypadWidth + x)];
            }
    }
    EXPECT_EQ(names.size(), 17u);
    for (int count : covered) ASSERT_EQ(count, 1);
}

TEST(KeypadKeys, PlacesHintsAndPictures) {
    // Pictures are 4 smaller than their key in each direction: 25 gives 21 and 50 gives 46.
    const struct {
        const char* tag;
        int left, top, width, height;
        const char* hint;
        int pictureWidth, pictureHeight;
    } rows[] = {
        {"KPB", 0, 0, 25, 25, "Backspace, Clear All", 21, 21},
        {"KPD", 25, 0, 25, 25, "Divide, Mod", 21, 21},
        {"KPM", 50, 0, 25, 25, "Multiply, Power", 21, 21},
        {"KPS", 75, 0, 25, 25, "Subtract, Left Sep.", 21, 21},
        {"KPA", 75, 25, 25, 50, "Add, Right Sep.", 21, 46},
        {"KPE", 75, 75, 25, 50, "Calculate", 21, 46},
        {"KP0", 0, 100, 50, 25, "", 46, 21},
        {"KP7", 0, 25, 25, 25, "", 21, 21},
        {"KP3", 50, 75, 25, 25, "", 21, 21},
        {"KPP", 50, 100, 25, 25, "", 21, 21},
    };
    for (const auto& row : rows) {
        const TKeypadKey& key = Key(row.tag);
        EXPECT_EQ(key.Left, row.left) << row.tag;
        EXPECT_EQ(key.Top, row.top) << row.tag;
        EXPECT_EQ(key.Width, row.width) << row.tag;
        EXPECT_EQ(key.Height, row.height) << row.tag;
        EXPECT_STREQ(key.Hint, row.hint);
        EXPECT_EQ(PictureWidth(key), row.pictureWidth) << row.tag;
        EXPECT_EQ(PictureHeight(key), row.pictureHeight) << row.tag;
    }
    EXPECT_EQ(FindKeypadKey("KPX"), nullptr);
    // The shared prefix alone finds nothing; the whole tag must match.
    EXPECT_EQ(FindKeypadKey("KP"), nullptr);
}

TEST(KeypadKeys, FiftyOnePictureNames) {
    std::set<std::string> pictures;
    for (const TKeypadKey& key : kKeypadKeys)
        for (TKeyPicture picture : {TKeyPicture::Up, TKeyPicture::Over, TKeyPicture::Down})
            pictures.insert(PictureName(key, picture));
    // 17 keys with three pictures each make 51. The set drops repeats, so two keys sharing a name
    // would lower the count.
    EXPECT_EQ(pictures.size(), 51u);
    EXPECT_EQ(PictureName(Key("KP7"), TKeyPicture::Up), "KP7U");
    EXPECT_EQ(PictureName(Key("KP7"), TKeyPicture::Over), "KP7O");
    EXPECT_EQ(PictureName(Key("KP7"), TKeyPicture::Down), "KP7D");
    EXPECT_EQ(PictureName(Key("KPE"), TKeyPicture::Down), "KPED");
}

TEST(KeypadKeys, SpokenNamesSayWhatEachKeyTypes) {
    const struct {
        const char* tag;
        const char* spoken;
    } rows[] = {
        {"KPB", "Backspace"}, {"KPD", "Divide"}, {"KPM", "Multiply"}, {"KPS", "Subtract"}, {"KPA", "Add"},
        {"KPE", "Calculate"}, {"KPP", "Point"},  {"KP0", "0"},        {"KP5", "5"},        {"KP9", "9"},
    };
    for (const auto& row : rows) EXPECT_EQ(KeySpokenName(Key(row.tag)), row.spoken) << row.tag;
    EXPECT_EQ(KeySpokenName(Key("KPP"), true), "Comma") << "with Decimal Comma the key types a comma";
    EXPECT_EQ(KeySpokenName(Key("KP5"), true), "5");
    std::set<std::string> spoken;
    for (const TKeypadKey& key : kKeypadKeys) spoken.insert(KeySpokenName(key));
    // The set is as large as the table just when no spoken name occurs twice.
    EXPECT_EQ(spoken.size(), kKeypadKeys.size()) << "no two keys sound alike";
}

// ---- Clicks ----

struct TPress {
    const char* Tag;
    TKeypadClick Click = TKeypadClick::Click;
};
constexpr TKeypadClick kDouble = TKeypadClick::DoubleClick;

// A line as the rows write it: text, selection start (the caret), selection length.
struct TLine {
    const char* Text;
    // Positions count bytes, not characters: in the micro sign row the caret at 4 stands behind a
    // two-byte character, and Backspace moves it to 2.
    std::size_t SelStart;
    std::size_t SelLength;
};

struct TPressRow {
    const char* Name;
    TLine Start;
    std::vector<TPress> Presses;
    TLine Expected;
    // True when at least one press of the row asks for a calculation.
    bool Calculate = false;
};

TKeypadOutcome RunPresses(const TPressRow& row) {
    TKeypadOutcome outcome{{row.Start.Text, row.Start.SelStart, row.Start.SelLength}, false};
    for (const TPress& press : row.Presses) {
        // KeypadPress returns a fresh outcome, so the flag from earlier presses is put by here and
        // merged back in. Without this a later press could hide a request already made.
        const bool calculated = outcome.Calculate;
        outcome = KeypadPress(Key(press.Tag), press.Click, outcome.Line);
        outcome.Calculate = outcome.Calculate || calculated;
    }
    return outcome;
}

TEST(KeypadPress, ClicksAndDoubleClicks) {
    // A double-click on Add at the end of "12" runs in two steps: the click gives "12+", then the
    // second press turns the plus into ")" and, with the caret at the end, puts "(" in front,
    // giving "(12)". In the middle, "1+2" becomes "1)2" with no opening bracket. A digit key types
    // again on the second press, while the point key adds nothing.
    const TPressRow rows[] = {
        // A click inserts at the caret, replacing a selection.
        {"digit at the end", {"12", 2, 0}, {{"KP7"}}, {"127", 3, 0}},
        {"digit in the middle", {"12", 1, 0}, {{"KP0"}}, {"102", 2, 0}},
        {"digit into an empty line", {"", 0, 0}, {{"KP9"}}, {"9", 1, 0}},
        {"point", {"3", 1, 0}, {{"KPP"}}, {"3.", 2, 0}},
        {"add", {"3", 1, 0}, {{"KPA"}}, {"3+", 2, 0}},
        {"subtract", {"3", 1, 0}, {{"KPS"}}, {"3-", 2, 0}},
        {"multiply", {"3", 1, 0}, {{"KPM"}}, {"3*", 2, 0}},
        {"divide", {"3", 1, 0}, {{"KPD"}}, {"3/", 2, 0}},
        {"replaces the selection", {"12345", 1, 3}, {{"KP7"}}, {"175", 2, 0}},
        {"replaces a whole selected result", {"42", 0, 2}, {{"KPA"}}, {"+", 1, 0}},
        {"a caret past the end counts as the end", {"12", 9, 0}, {{"KP3"}}, {"123", 3, 0}},
        {"7 * 6 typed", {"", 0, 0}, {{"KP7"}, {"KPM"}, {"KP6"}}, {"7*6", 3, 0}},
        // Backspace.
        {"backspace at the end", {"123", 3, 0}, {{"KPB"}}, {"12", 2, 0}},
        {"backspace in the middle", {"123", 2, 0}, {{"KPB"}}, {"13", 1, 0}},
        {"backspace at caret 0 changes nothing", {"123", 0, 0}, {{"KPB"}}, {"123", 0, 0}},
        {"backspace on an empty line", {"", 0, 0}, {{"KPB"}}, {"", 0, 0}},
        {"backspace deletes only the selection", {"12345", 1, 2}, {{"KPB"}}, {"145", 1, 0}},
        {"backspace takes a whole UTF-8 character", {"5'\xC2\xB5m'", 4, 0}, {{"KPB"}}, {"5'm'", 2, 0}},
        // Calculate.
        {"calculate", {"2+3", 1, 0}, {{"KPE"}}, {"2+3", 1, 0}, true},
        {"double-click on calculate calculates", {"2+3", 3, 0}, {{"KPE"}, {"KPE", kDouble}}, {"2+3", 3, 0}, true},
        // Double-clicks: the click, then the second press.
        {"add at the end wraps in parentheses", {"12", 2, 0}, {{"KPA"}, {"KPA", kDouble}}, {"(12)", 4, 0}},
        {"add in the middle gives 1)2", {"12", 1, 0}, {{"KPA"}, {"KPA", kDouble}}, {"1)2", 2, 0}},
        {"add at the start", {"12", 0, 0}, {{"KPA"}, {"KPA", kDouble}}, {")12", 1, 0}},
        {"add over a selection to the end", {"12", 1, 1}, {{"KPA"}, {"KPA", kDouble}}, {"(1)", 3, 0}},
        {"add on an empty line", {"", 0, 0}, {{"KPA"}, {"KPA", kDouble}}, {"()", 2, 0}},
        {"subtract gives 1(2", {"12", 1, 0}, {{"KPS"}, {"KPS", kDouble}}, {"1(2", 2, 0}},
        {"subtract at the end", {"12", 2, 0}, {{"KPS"}, {"KPS", kDouble}}, {"12(", 3, 0}},
        {"multiply gives a power", {"2", 1, 0}, {{"KPM"}, {"KPM", kDouble}}, {"2^", 2, 0}},
        {"divide gives a modulus", {"7", 1, 0}, {{"KPD"}, {"KPD", kDouble}}, {"7%", 2, 0}},
        {"a digit key twice", {"1", 1, 0}, {{"KP5"}, {"KP5", kDouble}}, {"155", 3, 0}},
        {"the point key once", {"1", 1, 0}, {{"KPP"}, {"KPP", kDouble}}, {"1.", 2, 0}},
        {"backspace double-click empties the text", {"123", 2, 0}, {{"KPB"}, {"KPB", kDouble}}, {"", 0, 0}},
        {"backspace double-click at caret 0 too", {"123", 0, 0}, {{"KPB"}, {"KPB", kDouble}}, {"", 0, 0}},
    };
    for (const TPressRow& row : rows) {
        const TKeypadOutcome outcome = RunPresses(row);
        EXPECT_EQ(outcome.Line.Text, row.Expected.Text) << row.Name;
        EXPECT_EQ(outcome.Line.SelStart, row.Expected.SelStart) << row.Name;
        EXPECT_EQ(outcome.Line.SelLength, row.Expected.SelLength) << row.Name;
        EXPECT_EQ(outcome.Calculate, row.Calculate) << row.Name;
    }
}

TEST(KeypadPress, SecondPressAloneAsTheHandlersDefineIt) {
    // The second press on its own, as KPDblClick and KPInsertChar define it.
    EXPECT_EQ(KPDblClick('S', {"1-2", 2, 0}).Line, (TKeypadLine{"1(2", 2, 0}));
    // The text starts as the first click left it, with the plus before the caret. The plus is
    // replaced, not kept: "1+" becomes "(1)".
    EXPECT_EQ(KPDblClick('A', {"1+", 2, 0}).Line, (TKeypadLine{"(1)", 3, 0}));
    EXPECT_EQ(KPDblClick('M', {"2*3", 2, 0}).Line, (TKeypadLine{"2^3", 2, 0}));
    EXPECT_EQ(KPDblClick('D', {"7/", 2, 0}).Line, (TKeypadLine{"7%", 2, 0}));
    // The whole text goes, although just one character is selected.
    EXPECT_EQ(KPDblClick('B', {"7/", 1, 1}).Line, (TKeypadLine{"", 0, 0}));
    EXPECT_EQ(KeypadPress(Key("KPP"), kDouble, {"1.", 2, 0}).Line, (TKeypadLine{"1.", 2, 0}));
}

TEST(KeypadPress, PointKeyTypesTheDecimalPointShown) {
    EXPECT_EQ(KeypadPress(Key("KPP"), TKeypadClick::Click, {"12", 1, 0}).Line, (TKeypadLine{"1.2", 2, 0}));
    // The last argument is the decimal sign to type. Without it the key types a point, as the line
    // above shows.
    EXPECT_EQ(KeypadPress(Key("KPP"), TKeypadClick::Click, {"12", 1, 0}, ",").Line, (TKeypadLine{"1,2", 2, 0}));
    EXPECT_EQ(KeypadPress(Key("KPP"), TKeypadClick::Click, {"2.5", 0, 3}, ",").Line, (TKeypadLine{",", 1, 0}));
    // The second press leaves the comma typed by the first one alone, as it does with a point.
    EXPECT_EQ(KeypadPress(Key("KPP"), kDouble, {"1,", 2, 0}, ",").Line, (TKeypadLine{"1,", 2, 0}));
}

TEST(KPInsertChar, InsertsOrReplacesTheCharacterBeforeTheCaret) {
    // The number is how many characters before the caret are replaced. The returned caret is where
    // the new text starts, not where it ends: "ab" at 1 gives "aXb" with the caret still at 1. A
    // selection is removed first, so "abcd" with "bc" selected and 1 back also loses the "a" and
    // becomes "Xd". At caret 0 there is nothing to replace and the text is inserted. A two-byte
    // character counts as one.
    const struct {
        TKeypadLine line;
        const char* text;
        int back;
        TKeypadLine expected;
    } rows[] = {
        {{"ab", 1, 0}, "X", 0, {"aXb", 1, 0}},   {{"ab", 1, 0}, "X", 1, {"Xb", 0, 0}},
        {{"ab", 2, 0}, "X", 1, {"aX", 1, 0}},    {{"ab", 0, 0}, "X", 1, {"Xab", 0, 0}},
        {{"abcd", 1, 2}, "X", 0, {"aXd", 1, 0}}, {{"abcd", 1, 2}, "X", 1, {"Xd", 0, 0}},
        {{"", 0, 0}, "X", 0, {"X", 0, 0}},       {{"a\xC3\xA9", 3, 0}, "X", 1, {"aX", 1, 0}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(KPInsertChar(row.line, row.text, row.back), row.expected)
            << row.line.Text << " " << row.line.SelStart << "+" << row.line.SelLength << " " << row.back;
}

}  // namespace
}  // namespace sw
