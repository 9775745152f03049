// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/EditKeys.h"
#include "controls/EditValue.h"

#include <gtest/gtest.h>

#include <optional>

namespace sw {
namespace {

// Checks the decision functions behind the edit controls without creating a widget: where a key
// sends the focus, whether it fills the field, which characters a value type permits, what a Qt
// key event types, and how text becomes a value or a message. The larger tests walk a local table
// of rows and print the row's inputs or name on a failure, so a new case is usually a new row. Key
// numbers are virtual-key codes, such as 13 for Enter and 38 and 40 for the up and down arrows.
// Routes are compared by name so that a failure reads as words.
const char* RouteName(KeyRoute route) {
    switch (route) {
        case KeyRoute::Default: return "Default";
        case KeyRoute::FocusForward: return "FocusForward";
        case KeyRoute::FocusBackward: return "FocusBackward";
        case KeyRoute::ControlOnly: return "ControlOnly";
    }
    // Reached by a value outside the four cases. With no default label, a compiler can warn when a
    // new route is not listed in the switch.
    return "?";
}

// Enter depends on enterAsTab alone and the arrows on their handling alone: 38 still goes backward
// with enterAsTab off, and 13 still goes forward under ahNone. Shift turns Enter round, but makes
// an arrow Default. Ctrl or Alt gives Default, even when Shift is held too. Left (37) and Tab (9)
// are Default as well, so they are not rerouted here.
TEST(EditKeys, EnterAndArrowsRouteByEnterAsTabAndArrowsHandling) {
    const struct {
        int key;
        ShiftState shift;
        bool enterAsTab;
        TArrowsHandling arrows;
        KeyRoute route;
    } cases[] = {
        {13, 0, true, ahAsTabs, KeyRoute::FocusForward},   {13, ssShift, true, ahAsTabs, KeyRoute::FocusBackward},
        {13, ssCtrl, true, ahAsTabs, KeyRoute::Default},   {13, ssShift | ssCtrl, true, ahAsTabs, KeyRoute::Default},
        {13, ssAlt, true, ahAsTabs, KeyRoute::Default},    {13, 0, false, ahAsTabs, KeyRoute::Default},
        {13, ssShift, false, ahAsTabs, KeyRoute::Default}, {13, 0, true, ahNone, KeyRoute::FocusForward},
        {13, 0, true, ahVKeys, KeyRoute::FocusForward},    {40, 0, true, ahAsTabs, KeyRoute::FocusForward},
        {38, 0, false, ahAsTabs, KeyRoute::FocusBackward}, {40, ssShift, true, ahAsTabs, KeyRoute::Default},
        {38, ssCtrl, true, ahAsTabs, KeyRoute::Default},   {40, 0, true, ahNone, KeyRoute::Default},
        {38, 0, true, ahNone, KeyRoute::Default},          {40, 0, false, ahVKeys, KeyRoute::ControlOnly},
        {38, 0, true, ahVKeys, KeyRoute::ControlOnly},     {37, 0, true, ahAsTabs, KeyRoute::Default},
        {65, 0, true, ahAsTabs, KeyRoute::Default},        {9, 0, true, ahAsTabs, KeyRoute::Default},
    };
    for (const auto& row : cases) {
        EXPECT_STREQ(RouteName(RouteEditKey(row.key, row.shift, row.enterAsTab, row.arrows)), RouteName(row.route))
            << "key " << row.key << " shift " << row.shift << " enterAsTab " << row.enterAsTab << " arrows "
            << row.arrows;
    }
}

// Both flags have to agree before Enter moves the focus: wantReturns off and enterAsTab on. A memo
// that takes line breaks keeps Enter for its text. The down arrow stays Default, as a memo needs
// it to move between lines.
TEST(EditKeys, MemoEnterMovesTheFocusOnlyWithoutLineBreaks) {
    const struct {
        int key;
        ShiftState shift;
        bool wantReturns;
        bool enterAsTab;
        KeyRoute route;
    } cases[] = {
        {13, 0, false, true, KeyRoute::FocusForward}, {13, ssShift, false, true, KeyRoute::FocusBackward},
        {13, ssCtrl, false, true, KeyRoute::Default}, {13, ssAlt, false, true, KeyRoute::Default},
        {13, 0, true, true, KeyRoute::Default},       {13, 0, false, false, KeyRoute::Default},
        {40, 0, false, true, KeyRoute::Default},      {65, 0, false, true, KeyRoute::Default},
    };
    for (const auto& row : cases) {
        EXPECT_STREQ(RouteName(RouteMemoKey(row.key, row.shift, row.wantReturns, row.enterAsTab)), RouteName(row.route))
            << "key " << row.key << " shift " << row.shift << " wantReturns " << row.wantReturns;
    }
}

// Read a row's caret as position, selection start, selection length and text length. The new
// length is the text less the selection plus one: 4 - 0 + 1 = 5 fills a maximum of 5, and so does
// 5 - 1 + 1, while 4 - 4 + 1 = 1 does not. The caret must also stand at the end: at position 2 of
// 4 the length would reach 5 too, yet the answer is false.
TEST(EditKeys, AutoExitWhenTheKeyMakesTheTextExactlyMaxLengthLong) {
    const struct {
        const char* name;
        // The key has to be one that types a character. An arrow does not count, nor does a letter
        // with Ctrl or Alt. On the numeric pad, plus (107) counts but the separator (108) does
        // not.
        int key;
        ShiftState shift;
        int maxLength;
        EditCaret caret;
        bool fills;
    } cases[] = {
        {"fifth letter at the end", 'E', 0, 5, {4, 4, 0, 4}, true},
        {"shifted letter", 'E', ssShift, 5, {4, 4, 0, 4}, true},
        {"digit", '7', 0, 5, {4, 4, 0, 4}, true},
        {"numeric pad digit", 101, 0, 5, {4, 4, 0, 4}, true},
        {"numeric pad plus", 107, 0, 5, {4, 4, 0, 4}, true},
        {"numeric pad separator", 108, 0, 5, {4, 4, 0, 4}, false},
        {"punctuation", 190, 0, 5, {4, 4, 0, 4}, true},
        {"space", 32, 0, 5, {4, 4, 0, 4}, true},
        {"Ctrl held", 'E', ssCtrl, 5, {4, 4, 0, 4}, false},
        {"Alt held", 'E', ssAlt, 5, {4, 4, 0, 4}, false},
        {"arrow key", 37, 0, 5, {4, 4, 0, 4}, false},
        {"no limit", 'E', 0, 0, {4, 4, 0, 4}, false},
        {"caret inside the text", 'E', 0, 5, {2, 2, 0, 4}, false},
        {"text one short of the last place", 'E', 0, 5, {3, 3, 0, 3}, false},
        {"one character replaced at the end", 'E', 0, 5, {5, 4, 1, 5}, true},
        {"whole text selected", 'E', 0, 5, {4, 0, 4, 4}, false},
        {"maximum of one", 'A', 0, 1, {0, 0, 0, 0}, true},
    };
    for (const auto& row : cases)
        EXPECT_EQ(FillsToMaxLength(row.key, row.shift, row.maxLength, row.caret), row.fills) << row.name;
}

// The allowed set matters for vtCustom alone: vtText takes 'x' although its set holds digits, and
// vtInteger refuses 'a' although its set holds letters. For vtCustom the control codes 3, 8, 22,
// 24 and 26 pass even with an empty set, so copy, Backspace, paste, cut and undo keep working,
// while code 1 and the null character are refused.
TEST(EditKeys, PermittedCharactersByValueType) {
    const CharSet letters = TextToCharSet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const struct {
        TQelValueType type;
        CharSet allowed;
        char16_t typed;
        bool permitted;
    } cases[] = {
        {vtText, TextToCharSet("0123"), u'x', true},
        {vtText, {}, u'\0', true},
        {vtWeight, {}, u'?', true},
        {vtHeight, {}, u'\0', true},
        {vtCustom, letters, u'a', true},
        {vtCustom, letters, u'1', false},
        {vtCustom, letters, u'\0', false},
        {vtCustom, letters, 3, true},
        {vtCustom, letters, 8, true},
        {vtCustom, letters, 22, true},
        {vtCustom, letters, 24, true},
        {vtCustom, letters, 26, true},
        {vtCustom, letters, 1, false},
        {vtCustom, {}, u'a', false},
        {vtCustom, {}, 8, true},
        {vtInteger, letters, u'-', true},
        {vtInteger, letters, u'a', false},
        {vtInteger, {}, u'.', false},
        {vtSSN, {}, u'7', true},
        {vtNDC, {}, u' ', false},
        {vtNumeric, {}, u'E', true},
        {vtNumeric, {}, u'e', true},
        {vtNumeric, {}, u'.', true},
        {vtNumeric, {}, u',', false},
        {vtCurrency, {}, u'x', false},
        {vtDate, {}, u';', true},
        {vtDate, {}, u'z', true},
        {vtDate, {}, u'*', false},
        {vtPhone, {}, u'\\', true},
        {vtPhone, {}, u'(', true},
        {vtPhone, {}, u'a', false},
        {vtIPAddress, {}, u'.', true},
        {vtIPAddress, {}, u'-', false},
        {vtCalculator, {}, u'^', true},
        {vtCalculator, {}, u'%', true},
        {vtCalculator, {}, u'!', false},
        {vtCalculator, {}, 26, true},
    };
    for (const auto& row : cases) {
        // The third argument, ';', is the character the first vtDate row expects to pass. The cast
        // prints the character's code, since several rows hold control characters that would not
        // show.
        EXPECT_EQ(IsCharPermitted(PermittedChars(row.type, row.allowed, ';'), row.typed), row.permitted)
            << "type " << row.type << " char " << static_cast<int>(row.typed);
    }
}

// Escape, Enter and line feed become the null character, while Backspace, Tab and the paste code
// pass unchanged. Together with the table above this decides the beep: vtText permits the null
// character, vtCustom refuses it.
TEST(EditKeys, EscapeCarriageReturnAndLineFeedTypeTheNullCharacter) {
    const struct {
        char16_t typed;
        char16_t pressed;
    } cases[] = {{27, 0}, {13, 0}, {10, 0}, {u'a', u'a'}, {8, 8}, {22, 22}, {9, 9}};
    for (const auto& row : cases) EXPECT_EQ(KeyPressChar(row.typed), row.pressed) << static_cast<int>(row.typed);
}

TEST(EditKeys, CharactersBeyondTheSetAreNeverMembers) {
    // Codes above ASCII must be looked up without matching some other member: 0xE9 and 0x20AC are
    // both refused by a set that holds just 'a'.
    EXPECT_FALSE(IsCharPermitted(TextToCharSet("a"), u'\u00e9'));
    EXPECT_FALSE(IsCharPermitted(TextToCharSet("a"), u'\u20ac'));
    // An empty set means no filter, so it admits even a character that no set can hold. That is
    // why a vtCustom field without allowed characters needs a set that still has members, or it
    // would take anything.
    EXPECT_TRUE(IsCharPermitted(CharSet{}, u'\u20ac'));
}

// With Ctrl held, a letter gives its place in the alphabet, whatever its case: V is the 22nd, so
// 22, and J gives 10, a line feed. The result is the same whether Qt supplies "v" or the code 0x16
// as text. Enter keeps 13 under Ctrl.
TEST(EditKeys, TypedCharacterFollowsThePlatformsCharacterMessage) {
    const struct {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // An empty optional means that no character is typed, which differs from typing the null
        // character. Delete belongs here even though Qt gives it the text 0x7F.
        std::optional<char16_t> typed;
    } cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, "a", u'a'},
        {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", u'A'},
        {"no text", Qt::Key_Left, Qt::NoModifier, "", std::nullopt},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt},
        {"Alt+letter", Qt::Key_A, Qt::AltModifier, "a", std::nullopt},
        {"Ctrl+V as a letter", Qt::Key_V, Qt::ControlModifier, "v", char16_t{22}},
        {"Ctrl+V as its control code", Qt::Key_V, Qt::ControlModifier, "\x16", char16_t{22}},
        {"Ctrl+Z upper case", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Z", char16_t{26}},
        {"Ctrl+J is a line feed", Qt::Key_J, Qt::ControlModifier, "j", char16_t{10}},
        {"Ctrl+digit", Qt::Key_1, Qt::ControlModifier, "1", std::nullopt},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", char16_t{8}},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", char16_t{27}},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "\r", char16_t{13}},
    };
    for (const auto& row : cases) EXPECT_EQ(TypedCharacter(row.qtKey, row.modifiers, row.text), row.typed) << row.name;
}

TEST(EditKeys, ShiftStateFromQtModifiers) {
    EXPECT_EQ(ShiftStateOf(Qt::NoModifier), 0u);
    EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier), ShiftState{ssShift});
    EXPECT_EQ(ShiftStateOf(Qt::ControlModifier | Qt::AltModifier), ShiftState{ssCtrl | ssAlt});
    // The keypad flag is dropped because the key code already carries it: the pad's 5 is 101, the
    // main row's 5 is 53.
    EXPECT_EQ(ShiftStateOf(Qt::KeypadModifier), 0u);
}

// Going through the set sorts the characters by code and drops duplicates, so "cbaab" comes back
// as "abc". The euro sign has no place in the set and vanishes without harming its neighbours.
TEST(EditKeys, AllowedCharactersAreKeptAsASetInCodeOrder) {
    EXPECT_EQ(CharSetToQString(CharSetFromQString("cbaab")), QString("abc"));
    EXPECT_EQ(CharSetToQString(CharSetFromQString(QString::fromUtf8("a\u20acz"))), QString("az"));
    EXPECT_TRUE(CharSetToQString(CharSetFromQString("")).isEmpty());
}

// An empty text is null for the integer, date and weight kinds, and valid only where allowNull is
// set. Text and custom accept it as an ordinary value, and the calculator reads it as 0. The phone
// row shows the canonical form: "555" is padded to seven digits, 0000555, and split after the
// third.
TEST(EditValue, EmptyTextRuleOfTheTypedKinds) {
    const struct {
        TQelValueType type;
        QString text;
        bool allowNull;
        bool valid;
        bool isNull;
        QString message;  // or, for a valid text, the text shown
    } cases[] = {
        {vtText, "", false, true, false, ""},
        {vtCustom, "", false, true, false, ""},
        {vtCalculator, "", false, true, false, "0"},
        {vtInteger, "", false, false, true, "A value must be entered"},
        {vtInteger, "", true, true, true, ""},
        {vtDate, "", false, false, true, "A value must be entered"},
        {vtDate, "", true, true, true, ""},
        {vtWeight, "", false, false, true, "A value must be entered"},
        {vtPhone, "555", false, true, false, "000-0555"},
        {vtText, "a b", false, true, false, "a b"},
    };
    for (const auto& row : cases) {
        // Fresh settings for each row keep allowNull the one setting that differs from the
        // defaults.
        EditValueSettings settings;
        settings.allowNull = row.allowNull;
        const EditParse parse = ParseEditText(row.type, row.text, settings);
        EXPECT_EQ(parse.valid, row.valid) << row.type << " '" << row.text.toStdString() << "'";
        EXPECT_EQ(parse.isNull, row.isNull) << row.type;
        EXPECT_EQ(parse.valid ? parse.canonical : parse.message, row.message) << row.type;
    }
}

// The value is the text as typed: the outer spaces stay, and "2+3" is not worked out to 5.
TEST(EditValue, TextKindsKeepTheTextAsTheirValue) {
    EXPECT_EQ(ParseEditText(vtText, " 2+3 ", {}).value, QVariant(QString(" 2+3 ")));
    EXPECT_EQ(ParseEditText(vtCustom, "a1b", {}).value, QVariant(QString("a1b")));
}

// The variant's type counts as well as its number: integer resets to an int, while numeric,
// currency and calculator reset to a long double zero. Phone, weight and the other kinds held as
// text reset to an empty string. A date resets to a negative whole number, so code must not test
// for 0 to find a reset date.
TEST(EditValue, ResetValueByKind) {
    const struct {
        TQelValueType type;
        QVariant value;
    } cases[] = {
        {vtText, QString()},
        {vtInteger, 0},
        {vtNumeric, QVariant::fromValue(0.0L)},
        {vtCurrency, QVariant::fromValue(0.0L)},
        {vtCalculator, QVariant::fromValue(0.0L)},
        {vtDate, -693594},
        {vtPhone, QString()},
        {vtIPAddress, QString()},
        {vtCustom, QString()},
        {vtNDC, QString()},
        {vtWeight, QString()},
    };
    for (const auto& row : cases) EXPECT_EQ(ResetEditValue(row.type), row.value) << row.type;
}

}  // namespace
}  // namespace sw
