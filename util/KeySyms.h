// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shortcut codes (Windows virtual keys with the Shift, Ctrl and Alt bits) as
// X11 keysyms and modifier masks, for the system-wide key grab. Plain values,
// so the table is tested without an X server.

#include <vector>

namespace sw {

// The X11 core modifier bits the hotkey uses or has to ignore.
inline constexpr unsigned kX11ShiftMask = 1u << 0;
inline constexpr unsigned kX11LockMask = 1u << 1;  // Caps Lock
inline constexpr unsigned kX11ControlMask = 1u << 2;
inline constexpr unsigned kX11Mod1Mask = 1u << 3;    // Alt
inline constexpr unsigned kX11ModifierBits = 0xFFu;  // Shift to Mod5; the rest are buttons

struct TX11Shortcut {
    unsigned Keysym = 0;  // 0: the key has no keysym here
    unsigned Modifiers = 0;
};

// The keysym of a virtual key (letters as their lower-case keysym, which is
// what the keyboard map lists first); 0 for a code without one.
unsigned VirtualKeyToKeysym(int virtualKey);
// The keysym and the Shift, Control and Mod1 (Alt) mask of a shortcut code.
TX11Shortcut ShortcutToX11(int code);
// Every modifier mask under which the grab must hold so that the key works
// whatever the state of Caps Lock, Num Lock and Scroll Lock: `modifiers`
// combined with each subset of the lock bits (a zero lock mask, one the
// keyboard does not have, adds nothing). No mask appears twice.
std::vector<unsigned> LockVariants(unsigned modifiers, unsigned numLockMask, unsigned scrollLockMask);
// True when a key event's state is `modifiers` with any lock bits and
// pointer buttons besides.
bool StateMatches(unsigned eventState, unsigned modifiers, unsigned numLockMask, unsigned scrollLockMask);

}  // namespace sw
