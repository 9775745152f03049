// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys as Windows virtual-key codes (VK_RETURN 13, letters 65-90, numeric pad
// 96-111, punctuation 186-192 and 219-222): the platform layer translates Qt's
// key events into these codes once, and everything above it works on them.

#include <string>

namespace sw {

enum ShiftFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
};
using ShiftState = unsigned;

// The virtual keys that rules name by meaning rather than by character.
inline constexpr int kVkBack = 8;
inline constexpr int kVkTab = 9;
inline constexpr int kVkReturn = 13;
inline constexpr int kVkShift = 16;
inline constexpr int kVkControl = 17;
inline constexpr int kVkMenu = 18;  // Alt
inline constexpr int kVkEscape = 27;
inline constexpr int kVkSpace = 32;
inline constexpr int kVkUp = 38;
inline constexpr int kVkDown = 40;
inline constexpr int kVkInsert = 45;
inline constexpr int kVkDelete = 46;
inline constexpr int kVkLWin = 91;
inline constexpr int kVkRWin = 92;
inline constexpr int kVkApps = 93;
inline constexpr int kVkF1 = 112;
inline constexpr int kVkF2 = 113;
inline constexpr int kVkF3 = 114;

// A shortcut code: a virtual key in the low byte plus these modifier bits;
// menus, the hotkey and the settings file keep keys that way.
inline constexpr int kShortcutShift = 0x2000;
inline constexpr int kShortcutCtrl = 0x4000;
inline constexpr int kShortcutAlt = 0x8000;

// The character a key gives on a US layout with no modifier or Shift alone;
// any other modifier combination gives "". `capsLock` is on while Caps Lock is
// toggled on or held down.
std::string KeyToText(int key, ShiftState shift, bool capsLock);
// True for the keys that can type: 9, 32, 48-57, 65-90, 96-107, 109-111,
// 186-192 and 219-222.
bool IsTypingKey(int key);

}  // namespace sw
