// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VirtualKeys.h"

#include "platform/KeyLabels.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace sw {
namespace {

constexpr int kPad = static_cast<int>(Qt::KeypadModifier);

// One row per virtual key:
//   qtKey     the Qt key a US layout gives it (kPad marks the numeric pad);
//   keycode   the xkb keycode of its physical key, 0 where the key is known by
//             its Qt key only (named keys, whose Qt key is the same on every
//             layout);
//   numLockOff  on the numeric pad, the key it is with Num Lock off;
//   usShifted   a character Shift types on a US layout: read only from events
//             without a keycode, since on other layouts another key types it
//             (French ")" has a key of its own).
struct TKeyRow {
    int virtualKey;
    int qtKey;
    unsigned keycode;
    int numLockOff;
    bool usShifted = false;
};

// clang-format off
constexpr TKeyRow kKeys[] = {
    // The main keyboard's digit row: keycodes 10 ("1") to 19 ("0").
    {48, Qt::Key_0, 19, 0}, {49, Qt::Key_1, 10, 0}, {50, Qt::Key_2, 11, 0}, {51, Qt::Key_3, 12, 0},
    {52, Qt::Key_4, 13, 0}, {53, Qt::Key_5, 14, 0}, {54, Qt::Key_6, 15, 0}, {55, Qt::Key_7, 16, 0},
    {56, Qt::Key_8, 17, 0}, {57, Qt::Key_9, 18, 0},
    // Letters by their place on a US keyboard.
    {65, Qt::Key_A, 38, 0}, {66, Qt::Key_B, 56, 0}, {67, Qt::Key_C, 54, 0}, {68, Qt::Key_D, 40, 0},
    {69, Qt::Key_E, 26, 0}, {70, Qt::Key_F, 41, 0}, {71, Qt::Key_G, 42, 0}, {72, Qt::Key_H, 43, 0},
    {73, Qt::Key_I, 31, 0}, {74, Qt::Key_J, 44, 0}, {75, Qt::Key_K, 45, 0}, {76, Qt::Key_L, 46, 0},
    {77, Qt::Key_M, 58, 0}, {78, Qt::Key_N, 57, 0}, {79, Qt::Key_O, 32, 0}, {80, Qt::Key_P, 33, 0},
    {81, Qt::Key_Q, 24, 0}, {82, Qt::Key_R, 27, 0}, {83, Qt::Key_S, 39, 0}, {84, Qt::Key_T, 28, 0},
    {85, Qt::Key_U, 30, 0}, {86, Qt::Key_V, 55, 0}, {87, Qt::Key_W, 25, 0}, {88, Qt::Key_X, 53, 0},
    {89, Qt::Key_Y, 29, 0}, {90, Qt::Key_Z, 52, 0},
    // The numeric pad: digits and the decimal key, with Num Lock on and off.
    {96, Qt::Key_0 | kPad, 90, 45},  {97, Qt::Key_1 | kPad, 87, 35},  {98, Qt::Key_2 | kPad, 88, 40},
    {99, Qt::Key_3 | kPad, 89, 34},  {100, Qt::Key_4 | kPad, 83, 37}, {101, Qt::Key_5 | kPad, 84, 12},
    {102, Qt::Key_6 | kPad, 85, 39}, {103, Qt::Key_7 | kPad, 79, 36}, {104, Qt::Key_8 | kPad, 80, 38},
    {105, Qt::Key_9 | kPad, 81, 33}, {110, Qt::Key_Period | kPad, 91, 46},
    // Its operators, the same whatever Num Lock says (108 is the separator).
    {106, Qt::Key_Asterisk | kPad, 63, 0}, {107, Qt::Key_Plus | kPad, 86, 0},
    {108, Qt::Key_Comma | kPad, 0, 0},     {109, Qt::Key_Minus | kPad, 82, 0},
    {111, Qt::Key_Slash | kPad, 106, 0},
    // Function keys.
    {112, Qt::Key_F1, 0, 0},  {113, Qt::Key_F2, 0, 0},  {114, Qt::Key_F3, 0, 0},  {115, Qt::Key_F4, 0, 0},
    {116, Qt::Key_F5, 0, 0},  {117, Qt::Key_F6, 0, 0},  {118, Qt::Key_F7, 0, 0},  {119, Qt::Key_F8, 0, 0},
    {120, Qt::Key_F9, 0, 0},  {121, Qt::Key_F10, 0, 0}, {122, Qt::Key_F11, 0, 0}, {123, Qt::Key_F12, 0, 0},
    {124, Qt::Key_F13, 0, 0}, {125, Qt::Key_F14, 0, 0}, {126, Qt::Key_F15, 0, 0}, {127, Qt::Key_F16, 0, 0},
    {128, Qt::Key_F17, 0, 0}, {129, Qt::Key_F18, 0, 0}, {130, Qt::Key_F19, 0, 0}, {131, Qt::Key_F20, 0, 0},
    {132, Qt::Key_F21, 0, 0}, {133, Qt::Key_F22, 0, 0}, {134, Qt::Key_F23, 0, 0}, {135, Qt::Key_F24, 0, 0},
    // Named keys. The pad's Enter is Return, as on the main keyboard.
    {8, Qt::Key_Backspace, 0, 0},    {9, Qt::Key_Tab, 0, 0},           {12, Qt::Key_Clear, 0, 0},
    {13, Qt::Key_Return, 0, 0},      {13, Qt::Key_Enter, 104, 0},      {16, Qt::Key_Shift, 0, 0},
    {17, Qt::Key_Control, 0, 0},     {18, Qt::Key_Alt, 0, 0},          {19, Qt::Key_Pause, 0, 0},
    {20, Qt::Key_CapsLock, 0, 0},    {27, Qt::Key_Escape, 0, 0},       {32, Qt::Key_Space, 0, 0},
    {33, Qt::Key_PageUp, 0, 0},      {34, Qt::Key_PageDown, 0, 0},     {35, Qt::Key_End, 0, 0},
    {36, Qt::Key_Home, 0, 0},        {37, Qt::Key_Left, 0, 0},         {38, Qt::Key_Up, 0, 0},
    {39, Qt::Key_Right, 0, 0},       {40, Qt::Key_Down, 0, 0},         {44, Qt::Key_Print, 0, 0},
    {45, Qt::Key_Insert, 0, 0},      {46, Qt::Key_Delete, 0, 0},       {47, Qt::Key_Help, 0, 0},
    {91, Qt::Key_Super_L, 0, 0},     {92, Qt::Key_Super_R, 0, 0},      {93, Qt::Key_Menu, 0, 0},
    {144, Qt::Key_NumLock, 0, 0},    {145, Qt::Key_ScrollLock, 0, 0},
    // Punctuation by its place on a US keyboard, whatever the layout types there.
    {186, Qt::Key_Semicolon, 47, 0},  {187, Qt::Key_Equal, 21, 0},       {188, Qt::Key_Comma, 59, 0},
    {189, Qt::Key_Minus, 20, 0},      {190, Qt::Key_Period, 60, 0},      {191, Qt::Key_Slash, 61, 0},
    {192, Qt::Key_QuoteLeft, 49, 0},  {219, Qt::Key_BracketLeft, 34, 0}, {220, Qt::Key_Backslash, 51, 0},
    {221, Qt::Key_BracketRight, 35, 0}, {222, Qt::Key_Apostrophe, 48, 0},
    // Events without a keycode only: what Shift types on a US layout, back
    // to the key that types it.
    {48, Qt::Key_ParenRight, 0, 0, true},  {49, Qt::Key_Exclam, 0, 0, true},     {50, Qt::Key_At, 0, 0, true},
    {51, Qt::Key_NumberSign, 0, 0, true},  {52, Qt::Key_Dollar, 0, 0, true},     {53, Qt::Key_Percent, 0, 0, true},
    {54, Qt::Key_AsciiCircum, 0, 0, true}, {55, Qt::Key_Ampersand, 0, 0, true},  {56, Qt::Key_Asterisk, 0, 0, true},
    {57, Qt::Key_ParenLeft, 0, 0, true},   {186, Qt::Key_Colon, 0, 0, true},     {187, Qt::Key_Plus, 0, 0, true},
    {188, Qt::Key_Less, 0, 0, true},       {189, Qt::Key_Underscore, 0, 0, true}, {190, Qt::Key_Greater, 0, 0, true},
    {191, Qt::Key_Question, 0, 0, true},   {192, Qt::Key_AsciiTilde, 0, 0, true}, {219, Qt::Key_BraceLeft, 0, 0, true},
    {220, Qt::Key_Bar, 0, 0, true},        {221, Qt::Key_BraceRight, 0, 0, true}, {222, Qt::Key_QuoteDbl, 0, 0, true},
    {9, Qt::Key_Backtab, 0, 0},            {91, Qt::Key_Meta, 0, 0},
};
// clang-format on

const TKeyRow* RowOfKeycode(unsigned keycode) {
    if (keycode == 0) return nullptr;
    for (const TKeyRow& row : kKeys)
        if (row.keycode == keycode) return &row;
    return nullptr;
}

// The first row of a Qt key; the pad's keys only with the keypad flag, so
// that the main keyboard's "+" stays 187.
const TKeyRow* RowOfQtKey(int qtKey, bool withUsShifted) {
    for (const TKeyRow& row : kKeys)
        if (row.qtKey == qtKey && (withUsShifted || !row.usShifted)) return &row;
    return nullptr;
}

const TKeyRow* RowOfVirtualKey(int virtualKey) {
    for (const TKeyRow& row : kKeys)
        if (row.virtualKey == virtualKey) return &row;
    return nullptr;
}

// Num Lock on: the pad's digit keys type digits (and its decimal key a
// separator); off, they are the navigation keys Home, Up and so on.
bool TypesPadDigit(int qtKey) {
    return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma;
}

// The xkb keycode of a key event; 0 where the platform's native scan code is
// something else.
unsigned XkbKeycodeOf(const QKeyEvent& event) {
    const QString platform = QGuiApplication::platformName();
    const bool xkb = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    return xkb ? event.nativeScanCode() : 0;
}

}  // namespace

int VirtualKeyToQtKey(int virtualKey) {
    const TKeyRow* row = RowOfVirtualKey(virtualKey);
    return row ? row->qtKey : 0;
}

unsigned VirtualKeyToXkbKeycode(int virtualKey) {
    for (const TKeyRow& row : kKeys)
        if (row.virtualKey == virtualKey && row.keycode != 0) return row.keycode;
    return 0;
}

int VirtualKeyOf(unsigned xkbKeycode, int qtKey, Qt::KeyboardModifiers modifiers) {
    if (const TKeyRow* row = RowOfKeycode(xkbKeycode)) {
        if (row->numLockOff != 0 && !TypesPadDigit(qtKey)) return row->numLockOff;
        return row->virtualKey;
    }
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const TKeyRow* row = RowOfQtKey(qtKey | kPad, false)) return row->virtualKey;
    }
    const TKeyRow* row = RowOfQtKey(qtKey, xkbKeycode == 0);
    return row ? row->virtualKey : 0;
}

int VirtualKeyFromEvent(const QKeyEvent& event) {
    return VirtualKeyOf(XkbKeycodeOf(event), event.key(), event.modifiers());
}

QString ShortcutCodeText(int code) {
    QString text;
    if (code & kShortcutShift) text += "Shift+";
    if (code & kShortcutCtrl) text += "Ctrl+";
    if (code & kShortcutAlt) text += "Alt+";
    // A digit or letter key is named as the user's layout labels it.
    const QString label = PhysicalKeyLabel(code & 0xFF);
    if (!label.isEmpty()) return text + label;
    const int qtKey = VirtualKeyToQtKey(code & 0xFF);
    if (qtKey != 0) text += QKeySequence(qtKey).toString(QKeySequence::PortableText);
    return text;
}

}  // namespace sw
