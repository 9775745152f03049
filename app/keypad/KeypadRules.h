// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keypad's rules, as plain code the keypad controller calls:
//   kKeypadKeys   the seventeen keys: name, tag text, place, size, hint and
//                 what a double-click runs;
//   PictureName   "KP7U", "KP7O", "KP7D": a key's up, over and pressed pictures;
//   KPClick       what a click does to the input line (a digit, the point or
//                 an operator inserted at the caret, Backspace, Calculate);
//   KPDblClick    the second press of a double-click on an operator key: the
//                 operator just inserted becomes the key's second sign
//                 (+ to ")", - to "(", * to "^", / to "%"), Backspace empties.
// A key's action is chosen by the third character of its tag text. Texts are
// UTF-8 bytes and positions count bytes before the caret, from 0.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sw {

// Which handler the second press of a double-click on a key runs.
enum class TKeyDoubleClick {
    AsClick,  // KPClick again: digits insert twice, Calculate evaluates twice
    Second,   // KPDblClick: the operator keys and Backspace
    None,     // the point key inserts one point
};

struct TKeypadKey {
    const char* Name;     // the control's name, "kp7"
    const char* TagText;  // "KP7"; the pictures are named after it
    int Left;             // place within pnlKeys, in pixels
    int Top;
    int Width;
    int Height;
    const char* Hint;  // empty for none
    TKeyDoubleClick DoubleClick;
};

inline constexpr std::array<TKeypadKey, 17> kKeypadKeys = {{
    {"kpB", "KPB", 0, 0, 25, 25, "Backspace, Clear All", TKeyDoubleClick::Second},
    {"kpD", "KPD", 25, 0, 25, 25, "Divide, Mod", TKeyDoubleClick::Second},
    {"kpM", "KPM", 50, 0, 25, 25, "Multiply, Power", TKeyDoubleClick::Second},
    {"kpS", "KPS", 75, 0, 25, 25, "Subtract, Left Sep.", TKeyDoubleClick::Second},
    {"kp7", "KP7", 0, 25, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kp8", "KP8", 25, 25, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kp9", "KP9", 50, 25, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kpA", "KPA", 75, 25, 25, 50, "Add, Right Sep.", TKeyDoubleClick::Second},
    {"kp4", "KP4", 0, 50, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kp5", "KP5", 25, 50, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kp6", "KP6", 50, 50, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kp1", "KP1", 0, 75, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kp2", "KP2", 25, 75, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kp3", "KP3", 50, 75, 25, 25, "", TKeyDoubleClick::AsClick},
    {"kpE", "KPE", 75, 75, 25, 50, "Calculate", TKeyDoubleClick::AsClick},
    {"kp0", "KP0", 0, 100, 50, 25, "", TKeyDoubleClick::AsClick},
    {"kpP", "KPP", 50, 100, 25, 25, "", TKeyDoubleClick::None},
}};

// pnlKeys holds the keys edge to edge.
inline constexpr int kKeypadWidth = 100;
inline constexpr int kKeypadHeight = 125;
// A picture leaves two pixels of the key's black around it.
inline constexpr int kKeyPictureMargin = 2;

// The key whose tag text is `tagText`, or null.
const TKeypadKey* FindKeypadKey(std::string_view tagText);

// The action letter: the third character of the tag text ("7", "A", "E").
char KeyAction(const TKeypadKey& key);

enum class TKeyPicture { Up, Over, Down };

// What a screen reader calls the key: the digit it types, or its action
// ("Point", "Divide", "Calculate"); the hint adds the double-click's sign.
// With `decimalComma` the point key is called "Comma", as it types one.
std::string KeySpokenName(const TKeypadKey& key, bool decimalComma = false);

// The name of one of a key's pictures: its tag text and "U", "O" or "D".
std::string PictureName(const TKeypadKey& key, TKeyPicture picture);

// The picture's size: the key's less the margin on each side (21 x 21,
// 46 x 21 for 0, 21 x 46 for Add and Calculate).
int PictureWidth(const TKeypadKey& key);
int PictureHeight(const TKeypadKey& key);

// The input line as the keypad sees it: a selection of SelLength bytes from
// SelStart; without one, SelStart is the caret.
struct TKeypadLine {
    std::string Text;
    std::size_t SelStart = 0;
    std::size_t SelLength = 0;

    bool operator==(const TKeypadLine&) const = default;
};

// The line after a key, and whether the window is to calculate; after a
// calculation the caller puts the caret at the end of the input, with
// nothing selected.
struct TKeypadOutcome {
    TKeypadLine Line;
    bool Calculate = false;

    bool operator==(const TKeypadOutcome&) const = default;
};

// Deletes the selection, then puts `text` at the caret, replacing the
// character before it when `back` is 1 (nothing to replace at the start).
// The caret is left where the selection was; the caller places it.
TKeypadLine KPInsertChar(const TKeypadLine& line, std::string_view text, int back);

// A click on the key whose action is `action`; the point key types `point`,
// "," with the Decimal Comma option.
TKeypadOutcome KPClick(char action, const TKeypadLine& line, std::string_view point = ".");
// The KPDblClick handler itself, for the operator keys and Backspace.
TKeypadOutcome KPDblClick(char action, const TKeypadLine& line);

enum class TKeypadClick { Click, DoubleClick };

// What a click, or the second press of a double-click, on `key` does: a
// double-click arrives as a click and then this second press.
TKeypadOutcome KeypadPress(const TKeypadKey& key, TKeypadClick click, const TKeypadLine& line,
                           std::string_view point = ".");

}  // namespace sw
