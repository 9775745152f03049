// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Keys.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Checks the text a virtual key types on a US keyboard and the predicate that says whether a key
// types at all. KeyToText takes the key, the held modifiers and the Caps Lock state, and an empty
// string means no text. The last test runs both functions over the codes 0 to 255, so a key added
// to one and not to the other fails there.
constexpr ShiftState kNone = 0;

// Shift silences Tab, the keypad digits and the keypad point, but leaves the keypad operators as
// they are. Codes such as 47, 58, 64 and 91 sit just outside the digit and letter ranges and catch
// a bound that is off by one.
TEST(Keys, KeyToTextOnAUsLayout) {
    const struct {
        int key;
        const char* plain;
        const char* shifted;
    } cases[] = {
        {9, "\t", ""},
        {32, " ", " "},
        {48, "0", ")"},
        {49, "1", "!"},
        {50, "2", "@"},
        {51, "3", "#"},
        {52, "4", "$"},
        {53, "5", "%"},
        {54, "6", "^"},
        {55, "7", "&"},
        {56, "8", "*"},
        {57, "9", "("},
        {65, "a", "A"},
        {77, "m", "M"},
        {90, "z", "Z"},
        {96, "0", ""},
        {101, "5", ""},
        {105, "9", ""},
        {106, "*", "*"},
        {107, "+", "+"},
        {108, "", ""},
        {109, "-", "-"},
        {110, ".", ""},
        {111, "/", "/"},
        {186, ";", ":"},
        {187, "=", "+"},
        {188, ",", "<"},
        {189, "-", "_"},
        {190, ".", ">"},
        {191, "/", "?"},
        {192, "`", "~"},
        {219, "[", "{"},
        {220, "\\", "|"},
        {221, "]", "}"},
        {222, "'", "\""},
        // Keys that give nothing: Enter, Escape, F1, the arrows, 193, 218, 223.
        {13, "", ""},
        {27, "", ""},
        {112, "", ""},
        {37, "", ""},
        {193, "", ""},
        {218, "", ""},
        {223, "", ""},
        {0, "", ""},
        {47, "", ""},
        {58, "", ""},
        {64, "", ""},
        {91, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyToText(c.key, kNone, false), c.plain) << c.key;
        EXPECT_EQ(KeyToText(c.key, ssShift, false), c.shifted) << c.key << " with Shift";
    }
}

// For letters Caps Lock and Shift cancel each other, so both together give "a"; digits and
// punctuation look at Shift alone.
TEST(Keys, CapsLockInvertsShiftForLettersOnly) {
    EXPECT_EQ(KeyToText(65, kNone, false), "a");
    EXPECT_EQ(KeyToText(65, kNone, true), "A");
    EXPECT_EQ(KeyToText(65, ssShift, false), "A");
    EXPECT_EQ(KeyToText(65, ssShift, true), "a");
    EXPECT_EQ(KeyToText(90, kNone, true), "Z");
    EXPECT_EQ(KeyToText(49, kNone, true), "1");
    EXPECT_EQ(KeyToText(49, ssShift, true), "!");
    EXPECT_EQ(KeyToText(186, kNone, true), ";");
    EXPECT_EQ(KeyToText(96, kNone, true), "0");
}

TEST(Keys, OtherModifiersGiveNoText) {
    for (ShiftState shift :
         {ShiftState(ssCtrl), ShiftState(ssAlt), ShiftState(ssShift | ssCtrl), ShiftState(ssShift | ssAlt),
          ShiftState(ssCtrl | ssAlt), ShiftState(ssShift | ssCtrl | ssAlt)}) {
        // Samples from each group: Tab, space, a digit, a letter, the keypad and punctuation.
        for (int key : {9, 32, 50, 65, 96, 106, 187, 222}) {
            EXPECT_EQ(KeyToText(key, shift, false), "") << key << " shift " << shift;
            EXPECT_EQ(KeyToText(key, shift, true), "") << key << " shift " << shift;
        }
    }
    EXPECT_EQ(KeyToText(50, ssCtrl, false), "");
    EXPECT_EQ(KeyToText(110, ssShift, false), "");
}

TEST(Keys, IsTypingKeyIsExactlyTheListedCodes) {
    auto expected = [](int key) {
        return key == 9 || key == 32 || (key >= 48 && key <= 57) || (key >= 65 && key <= 90) ||
               (key >= 96 && key <= 107) || (key >= 109 && key <= 111) || (key >= 186 && key <= 192) ||
               (key >= 219 && key <= 222);
    };
    // Codes below 0 and above 255 are accepted as arguments too and have to give false.
    for (int key = -1; key <= 300; ++key) EXPECT_EQ(IsTypingKey(key), expected(key)) << key;
    // The edges of each range, spelled out.
    for (int key : {9, 32, 48, 57, 65, 90, 96, 107, 109, 111, 186, 192, 219, 222}) EXPECT_TRUE(IsTypingKey(key)) << key;
    // Each of these lies directly beside a range or a single code; 108 is the one-key gap between
    // 107 and 109.
    for (int key : {8, 10, 31, 33, 47, 58, 64, 91, 95, 108, 112, 185, 193, 218, 223})
        EXPECT_FALSE(IsTypingKey(key)) << key;
}

TEST(Keys, TypingKeysAreExactlyTheKeysWithTextUnmodified) {
    // Keypad separator 108 gives no text and is no typing key.
    for (int key = 0; key <= 255; ++key) {
        if (IsTypingKey(key))
            EXPECT_NE(KeyToText(key, kNone, false), "") << key;
        else
            EXPECT_EQ(KeyToText(key, kNone, false), "") << key;
    }
}

}  // namespace
}  // namespace sw
