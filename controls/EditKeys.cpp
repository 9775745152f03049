// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/EditKeys.h"

#include "controls/SystemDateFormat.h"

namespace sw {

namespace {

// Decides what a key press means for an edit field or memo, working on plain values rather than on
// a widget. ShiftStateOf reduces Qt modifiers to the form the routing functions compare, and these
// answer whether Enter or an arrow moves the focus. For characters, PermittedChars builds a set by
// value type and IsCharPermitted tests against it, with an empty set meaning no filter. No state
// is kept between calls; the date separator comes from the system's date format.
constexpr ShiftState kNoShift = 0;

// Copy, Backspace, Paste, Cut and Undo stay usable in every filtered field.
constexpr char kEditingControls[] = {3, 8, 22, 24, 26};

CharSet WithEditingControls(CharSet set) {
    for (const char control : kEditingControls) set.set(static_cast<unsigned char>(control));
    return set;
}

CharSet Digits() { return TextToCharSet("0123456789"); }

CharSet AsciiLetters() { return TextToCharSet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"); }

}  // namespace

ShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    // Other modifiers are dropped, so Enter on the numeric pad, which Qt flags with
    // KeypadModifier, still compares equal to kNoShift.
    ShiftState shift = kNoShift;
    if (modifiers.testFlag(Qt::ShiftModifier)) shift |= ssShift;
    if (modifiers.testFlag(Qt::AltModifier)) shift |= ssAlt;
    if (modifiers.testFlag(Qt::ControlModifier)) shift |= ssCtrl;
    return shift;
}

KeyRoute RouteEditKey(int key, ShiftState shift, bool enterAsTab, TArrowsHandling arrows) {
    const bool enter = key == kVkReturn;
    const bool arrow = key == kVkUp || key == kVkDown;
    // Shift is accepted with Enter alone, so Shift+Down and any Ctrl or Alt combination keep their
    // default handling.
    if (shift != kNoShift && !(enter && shift == ssShift)) return KeyRoute::Default;
    const bool handled = (arrow && arrows != ahNone) || (enter && enterAsTab);
    if (!handled) return KeyRoute::Default;
    if (enter) return shift == ssShift ? KeyRoute::FocusBackward : KeyRoute::FocusForward;
    // Only Up and Down get this far, with arrows at ahAsTabs or ahVKeys.
    if (arrows == ahAsTabs) return key == kVkDown ? KeyRoute::FocusForward : KeyRoute::FocusBackward;
    return KeyRoute::ControlOnly;
}

KeyRoute RouteMemoKey(int key, ShiftState shift, bool wantReturns, bool enterAsTab) {
    if (key != kVkReturn || wantReturns || !enterAsTab) return KeyRoute::Default;
    if (shift == kNoShift) return KeyRoute::FocusForward;
    if (shift == ssShift) return KeyRoute::FocusBackward;
    return KeyRoute::Default;
}

bool FillsToMaxLength(int key, ShiftState shift, int maxLength, const EditCaret& caret) {
    if (maxLength <= 0 || (shift != kNoShift && shift != ssShift) || !IsTypingKey(key)) return false;
    const int lastPlace = maxLength - 1;
    // The key must land in the last place after replacing any selection. With maxLength 5,
    // lastPlace is 4: four characters with the caret at 4 and no selection give 4 - 0 == 4, and
    // five characters with the last one selected give 5 - 1 == 4. A selection starting at 3 fails
    // the selStart test.
    return caret.caret >= lastPlace && caret.selStart >= lastPlace && caret.textLength - caret.selLength == lastPlace;
}

CharSet PermittedChars(TQelValueType type, const CharSet& allowed, char dateSeparator) {
    switch (type) {
        case vtText:
        case vtWeight:
        case vtHeight: return {};
        // An empty allowed set still filters here, because the editing controls make the result
        // non-empty.
        case vtCustom: return WithEditingControls(allowed);
        case vtInteger:
        case vtSSN:
        case vtNDC: return WithEditingControls(Digits() | TextToCharSet("-"));
        case vtNumeric:
        case vtCurrency: return WithEditingControls(Digits() | TextToCharSet("-.Ee"));
        case vtDate:
            return WithEditingControls(Digits() | AsciiLetters() | TextToCharSet(" ,-./") |
                                       TextToCharSet(std::string(1, dateSeparator)));
        case vtPhone: return WithEditingControls(Digits() | TextToCharSet(" ()-./\\"));
        case vtIPAddress: return WithEditingControls(Digits() | TextToCharSet("."));
        case vtCalculator: return WithEditingControls(Digits() | TextToCharSet(" %()*+-./^Ee"));
    }
    return {};
}

char16_t KeyPressChar(char16_t typed) { return typed == 27 || typed == 13 || typed == 10 ? u'\0' : typed; }

bool IsCharPermitted(const CharSet& permitted, char16_t typed) {
    if (permitted.none()) return true;
    // The size test comes first, so a character such as U+20AC is refused without a lookup in the
    // set.
    return typed < permitted.size() && permitted.test(typed);
}

std::optional<char16_t> TypedCharacter(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (text.isEmpty() || qtKey == Qt::Key_Delete || modifiers.testFlag(Qt::AltModifier)) return std::nullopt;
    const char16_t typed = text.front().unicode();
    if (!modifiers.testFlag(Qt::ControlModifier)) return typed;
    // With Ctrl a letter types its control character (Ctrl+V is 22) and
    // other printable keys type nothing, whatever text the platform attached.
    if ((typed >= u'a' && typed <= u'z') || (typed >= u'A' && typed <= u'Z'))
        return static_cast<char16_t>(typed & 0x1F);
    if (typed < 32) return typed;
    return std::nullopt;
}

CharSet CharSetFromQString(const QString& chars) {
    CharSet set;
    for (const QChar c : chars) {
        if (c.unicode() < set.size()) set.set(c.unicode());
    }
    return set;
}

QString CharSetToQString(const CharSet& set) {
    QString text;
    for (std::size_t code = 0; code < set.size(); ++code) {
        // Codes come out in ascending order and once each, so a set made from "cab" reads back as
        // "abc".
        if (set.test(code)) text += QChar(static_cast<char16_t>(code));
    }
    return text;
}

char SystemDateSeparator() { return SystemDateFormat().separator; }

}  // namespace sw
