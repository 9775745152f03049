// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keypad/KeypadRules.h"

#include <algorithm>

namespace sw {
namespace {

// Works out what a keypad press does to the input line, as functions that take a line and return a
// new one, with nothing kept between calls. KeypadPress picks KPClick or KPDblClick from the kind
// of click and the key's table row. Both build their text edits on WithoutSelection or
// KPInsertChar and let Edited place the caret and clear the selection. A double-click relies on
// order: the first press has already inserted an operator, which the second replaces.
constexpr std::size_t kActionIndex = 2;

// The line with its selection removed and the caret where it began; a
// selection or caret past the end counts up to the end.
TKeypadLine WithoutSelection(const TKeypadLine& line) {
    // Clamping the start first keeps the subtraction below from wrapping round and substr from
    // throwing. For "12+3" with start 1 and length 9, the length becomes 3 and "1" remains.
    const std::size_t start = std::min(line.SelStart, line.Text.size());
    const std::size_t length = std::min(line.SelLength, line.Text.size() - start);
    TKeypadLine result;
    result.Text = line.Text.substr(0, start) + line.Text.substr(start + length);
    result.SelStart = start;
    return result;
}

// Bytes of the character that ends at `caret`: a UTF-8 lead byte and its
// continuation bytes go together, so no character is cut in half.
std::size_t CharacterBefore(const std::string& text, std::size_t caret) {
    if (caret == 0) return 0;
    // Steps back over bytes of the form 10xxxxxx until a lead byte. With "2×" (32 C3 97) and the
    // caret at 3, it passes 97, stops at C3 and returns 2.
    std::size_t start = caret - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return caret - start;
}

TKeypadOutcome Edited(TKeypadLine line, std::size_t caret) {
    line.SelStart = std::min(caret, line.Text.size());
    line.SelLength = 0;
    return {std::move(line), false};
}

// An empty result means the action is no operator; KPClick tests for that before trying its other
// cases.
std::string_view ActionText(char action) {
    switch (action) {
        case 'A': return "+";
        case 'S': return "-";
        case 'M': return "*";
        case 'D': return "/";
        default: return {};
    }
}

std::string_view SecondSign(char action) {
    switch (action) {
        case 'A': return ")";
        case 'S': return "(";
        case 'M': return "^";
        case 'D': return "%";
        default: return {};
    }
}

}  // namespace

const TKeypadKey* FindKeypadKey(std::string_view tagText) {
    for (const TKeypadKey& key : kKeypadKeys)
        if (tagText == key.TagText) return &key;
    return nullptr;
}

// Needs a tag text of at least three characters, which each row of kKeypadKeys has.
char KeyAction(const TKeypadKey& key) { return key.TagText[kActionIndex]; }

std::string KeySpokenName(const TKeypadKey& key, bool decimalComma) {
    const char action = KeyAction(key);
    switch (action) {
        case 'B': return "Backspace";
        case 'D': return "Divide";
        case 'M': return "Multiply";
        case 'S': return "Subtract";
        case 'A': return "Add";
        case 'E': return "Calculate";
        case 'P': return decimalComma ? "Comma" : "Point";
        default: return std::string(1, action);
    }
}

std::string PictureName(const TKeypadKey& key, TKeyPicture picture) {
    // Indexed by the enum's value, so the letters must stay in the order Up, Over, Down.
    constexpr char kLetters[] = {'U', 'O', 'D'};
    return std::string(key.TagText) + kLetters[static_cast<int>(picture)];
}

int PictureWidth(const TKeypadKey& key) { return key.Width - 2 * kKeyPictureMargin; }

int PictureHeight(const TKeypadKey& key) { return key.Height - 2 * kKeyPictureMargin; }

TKeypadLine KPInsertChar(const TKeypadLine& line, std::string_view text, int back) {
    TKeypadLine result = WithoutSelection(line);
    const std::size_t caret = result.SelStart;
    // Measured after the selection is gone. Any positive `back` replaces one whole character, not
    // that many, and at the start of the text it replaces nothing.
    const std::size_t replaced = back > 0 ? CharacterBefore(result.Text, caret) : 0;
    result.Text = result.Text.substr(0, caret - replaced) + std::string(text) + result.Text.substr(caret);
    // The caret stays in front of the inserted text, so callers add the text's length themselves.
    result.SelStart = caret - replaced;
    return result;
}

TKeypadOutcome KPClick(char action, const TKeypadLine& line, std::string_view point) {
    // The same clamped start that WithoutSelection uses, so adding the inserted length lands just
    // past the new text.
    const std::size_t a = std::min(line.SelStart, line.Text.size());
    if (action >= '0' && action <= '9') return Edited(KPInsertChar(line, std::string(1, action), 0), a + 1);
    if (action == 'P') return Edited(KPInsertChar(line, point, 0), a + point.size());
    if (const std::string_view sign = ActionText(action); !sign.empty())
        return Edited(KPInsertChar(line, sign, 0), a + 1);
    if (action == 'B') {
        // With a selection, Backspace removes only that and spares the character before it.
        if (line.SelLength > 0) return Edited(WithoutSelection(line), a);
        const std::size_t removed = CharacterBefore(line.Text, a);
        // Inserting nothing with `back` set deletes one character: "12+" with the caret at 3
        // becomes "12" with the caret at 2. At the start nothing changes.
        return Edited(KPInsertChar({line.Text, a, 0}, "", 1), a - removed);
    }
    if (action == 'E') return {line, true};
    return {line, false};
}

TKeypadOutcome KPDblClick(char action, const TKeypadLine& line) {
    const std::size_t a = std::min(line.SelStart, line.Text.size());
    // Empties the whole text, whatever the first press has already deleted.
    if (action == 'B') return Edited({}, 0);
    const std::string_view sign = SecondSign(action);
    if (sign.empty()) return {line, false};
    TKeypadLine start = line;
    // Add at the end of the text closes the whole expression in parentheses.
    if (action == 'A' && line.SelLength == 0 && a == line.Text.size()) {
        // The first press has left its "+" at the end, so "2+3+" becomes "(2+3+" with the caret at
        // 5. The insertion below then swaps the last "+" for ")", giving "(2+3)".
        start.Text = "(" + line.Text;
        start.SelStart = a + 1;
    }
    // The caret stays after the sign, where it was after the first click's operator.
    const TKeypadLine replaced = KPInsertChar(start, sign, 1);
    return Edited(replaced, replaced.SelStart + sign.size());
}

TKeypadOutcome KeypadPress(const TKeypadKey& key, TKeypadClick click, const TKeypadLine& line, std::string_view point) {
    if (click == TKeypadClick::Click) return KPClick(KeyAction(key), line, point);
    switch (key.DoubleClick) {
        case TKeyDoubleClick::AsClick: return KPClick(KeyAction(key), line, point);
        case TKeyDoubleClick::Second: return KPDblClick(KeyAction(key), line);
        case TKeyDoubleClick::None: break;
    }
    // The second press on the point key ends here with the line unchanged, so a double-click
    // leaves one point.
    return {line, false};
}

}  // namespace sw
