// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key rules of the edit fields and the memo, as plain functions on
// virtual-key codes and characters, so they can be checked without a window:
// which keys move the focus, when a key press fills a field for auto-exit,
// and which typed characters a field lets in.

#include "controls/EditTypes.h"
#include "util/Keys.h"
#include "util/StringUtils.h"

#include <QChar>
#include <QString>

#include <optional>

namespace sw {

// Where a key-down goes before the platform's shortcut and dialog keys.
enum class KeyRoute {
    Default,        // not handled here: OnKeyDown, then the control's own handling
    FocusForward,   // consumed: the focus moves to the next control
    FocusBackward,  // consumed: the focus moves to the previous control
    ControlOnly,    // not consumed, but kept from shortcuts and dialog keys
};

// Shift, Alt and Ctrl of a Qt key event as the key handlers take them.
ShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

KeyRoute RouteEditKey(int key, ShiftState shift, bool enterAsTab, TArrowsHandling arrows);
// Enter moves the focus only while the memo takes no line breaks.
KeyRoute RouteMemoKey(int key, ShiftState shift, bool wantReturns, bool enterAsTab);

// Caret and selection of a one-line field, in characters from 0.
struct EditCaret {
    int caret = 0;
    int selStart = 0;
    int selLength = 0;
    int textLength = 0;
};

// True when `key` types a character that makes the text exactly `maxLength`
// long with the caret at its end; never with maxLength 0 (no limit).
bool FillsToMaxLength(int key, ShiftState shift, int maxLength, const EditCaret& caret);

// The set of characters a field of `type` lets be typed; an empty set means
// nothing is filtered. `allowed` counts only for vtCustom.
CharSet PermittedChars(TQelValueType type, const CharSet& allowed, char dateSeparator);
// Escape, carriage return and line feed type the null character.
char16_t KeyPressChar(char16_t typed);
// True when `typed` may go in: the set is empty or holds it.
bool IsCharPermitted(const CharSet& permitted, char16_t typed);
// The character a key event types, as the platform's character message
// gives it: none for keys without text, for Delete and while Alt is held;
// with Ctrl, the control character of a letter.
std::optional<char16_t> TypedCharacter(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// A field's stored character set and its text, one character per member;
// characters beyond code 255 cannot be members.
CharSet CharSetFromQString(const QString& chars);
QString CharSetToQString(const CharSet& set);

// The separator of the system's short date format ("/" when it has none).
char SystemDateSeparator();

}  // namespace sw
