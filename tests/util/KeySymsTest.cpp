// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut codes' X11 keysyms and modifiers, and the lock-key variants
// of the system-wide grab.
#include "util/KeySyms.h"
#include "util/Keys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sw {
namespace {

// Checks, through tables of inputs and expected masks, how a shortcut code becomes a key symbol
// with modifier bits, which masks cover the lock keys, and which event states count as the
// shortcut. A code holds the virtual key in its low byte and Shift, Ctrl and Alt as 0x2000, 0x4000
// and 0x8000 above it. ShortcutToX11 splits it, LockVariants widens a modifier mask to one mask
// per lock state, and StateMatches compares an event's state with the bare modifiers. The tests
// share no state and can run in any order.
TEST(KeySyms, ShortcutCodesAsKeysymsAndModifiers) {
    const struct {
        // 0xC045 is 0x4000 + 0x8000 + 0x45: Ctrl, Alt and the key E.
        int code;
        // Letters map to the lower-case symbol, 0x41 to 0x61, and the function keys run in step:
        // F5 is 0x74, four past F1 at 0x70, and gives 0xFFBE + 4 = 0xFFC2. Zero stands for no key.
        unsigned keysym;
        unsigned modifiers;
    } rows[] = {
        {0xC045, 0x0065, kX11ControlMask | kX11Mod1Mask},                  // Ctrl+Alt+E, 49221
        {0x2074, 0xFFC2, kX11ShiftMask},                                   // Shift+F5
        {0x4041, 0x0061, kX11ControlMask},                                 // Ctrl+A
        {0x005A, 0x007A, 0},                                               // Z
        {0x0030, 0x0030, 0},                                               // 0
        {0x0039, 0x0039, 0},                                               // 9
        {0x0060, 0xFFB0, 0},                                               // numeric pad 0
        {0x0069, 0xFFB9, 0},                                               // numeric pad 9
        {0x006A, 0xFFAA, 0},                                               // numeric pad *
        {0x006B, 0xFFAB, 0},                                               // numeric pad +
        {0x006D, 0xFFAD, 0},                                               // numeric pad -
        {0x006E, 0xFFAE, 0},                                               // numeric pad .
        {0x006F, 0xFFAF, 0},                                               // numeric pad /
        {0x0070, 0xFFBE, 0},                                               // F1
        {0x0087, 0xFFD5, 0},                                               // F24
        {0xE00D, 0xFF0D, kX11ShiftMask | kX11ControlMask | kX11Mod1Mask},  // Shift+Ctrl+Alt+Enter
        {0x001B, 0xFF1B, 0},                                               // Escape
        {0x0020, 0x0020, 0},                                               // space
        {0x0021, 0xFF55, 0},                                               // Page Up
        {0x0022, 0xFF56, 0},                                               // Page Down
        {0x0023, 0xFF57, 0},                                               // End
        {0x0024, 0xFF50, 0},                                               // Home
        {0x0025, 0xFF51, 0},                                               // Left
        {0x0028, 0xFF54, 0},                                               // Down
        {0x002D, 0xFF63, 0},                                               // Insert
        {0x002E, 0xFFFF, 0},                                               // Delete
        {0x4011, 0xFFE3, kX11ControlMask},                                 // Ctrl alone
        {0x8012, 0xFFE9, kX11Mod1Mask},                                    // Alt alone
        {0x2010, 0xFFE1, kX11ShiftMask},                                   // Shift alone
        {0x005B, 0xFFEB, 0},                                               // left Windows key
        {0x005D, 0xFF67, 0},                                               // menu key
        {0x00BA, 0x003B, 0},                                               // ;
        {0x00BB, 0x003D, 0},                                               // =
        {0x00BC, 0x002C, 0},                                               // ,
        {0x00BD, 0x002D, 0},                                               // -
        {0x00BE, 0x002E, 0},                                               // .
        {0x00BF, 0x002F, 0},                                               // /
        {0x00C0, 0x0060, 0},                                               // `
        {0x00DB, 0x005B, 0},                                               // [
        {0x00DC, 0x005C, 0},                                               // backslash
        {0x00DD, 0x005D, 0},                                               // ]
        {0x00DE, 0x0027, 0},                                               // '
        {0x0013, 0xFF13, 0},                                               // Pause
        {0x002C, 0xFF61, 0},                                               // Print
        {0x0090, 0xFF7F, 0},                                               // Num Lock
        {0x0091, 0xFF14, 0},                                               // Scroll Lock
        // Codes with no key: nothing to grab.
        {0x0000, 0, 0},
        {0x4000, 0, kX11ControlMask},
        {0x0007, 0, 0},
        {0x00C1, 0, 0},
        {0x00FF, 0, 0},
    };
    for (const auto& row : rows) {
        const TX11Shortcut shortcut = ShortcutToX11(row.code);
        EXPECT_EQ(shortcut.Keysym, row.keysym) << std::hex << row.code;
        // The modifiers are filled in even when no key was found, as for 0x4000, so only a zero
        // Keysym tells that there is nothing to grab.
        EXPECT_EQ(shortcut.Modifiers, row.modifiers) << std::hex << row.code;
    }
}

TEST(KeySyms, EveryTypingKeyHasAKeysym) {
    for (int key = 1; key < 256; ++key) {
        // The keypad separator, 108, is exempt here whatever IsTypingKey says about it.
        if (IsTypingKey(key) && key != 108) {
            EXPECT_NE(VirtualKeyToKeysym(key), 0u) << key;
        }
    }
}

// X11 compares a key grab's modifiers exactly, locks included, so a grab made with Ctrl+Alt alone
// goes quiet once Caps Lock is on. Three locks that can each be on or off need 2 x 2 x 2 = 8
// masks.
TEST(KeySyms, LockVariantsCoverEveryLockState) {
    constexpr unsigned kMod2 = 1u << 4;  // where Num Lock usually is
    constexpr unsigned kMod5 = 1u << 7;
    const unsigned ctrlAlt = kX11ControlMask | kX11Mod1Mask;
    const struct {
        // 0 means that no modifier bit belongs to the lock; it then adds no masks, since they
        // would only repeat the others.
        unsigned numLock;
        unsigned scrollLock;
        // Vector equality makes the order part of the expectation: the bare modifiers come first,
        // Caps Lock changes fastest, then Num Lock, then Scroll Lock. As numbers the first row is
        // 12, 14, 28, 30, 140, 142, 156, 158.
        std::vector<unsigned> expected;
    } rows[] = {
        {kMod2,
         kMod5,
         {ctrlAlt, ctrlAlt | kX11LockMask, ctrlAlt | kMod2, ctrlAlt | kX11LockMask | kMod2, ctrlAlt | kMod5,
          ctrlAlt | kX11LockMask | kMod5, ctrlAlt | kMod2 | kMod5, ctrlAlt | kX11LockMask | kMod2 | kMod5}},
        // A keyboard without Scroll Lock: four masks, none twice.
        {kMod2, 0, {ctrlAlt, ctrlAlt | kX11LockMask, ctrlAlt | kMod2, ctrlAlt | kX11LockMask | kMod2}},
        {0, 0, {ctrlAlt, ctrlAlt | kX11LockMask}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LockVariants(ctrlAlt, row.numLock, row.scrollLock), row.expected)
            << row.numLock << " " << row.scrollLock;
}

// Caps Lock, the two given lock masks and the pointer button are ignored; what remains has to
// equal the wanted modifiers, so an extra Shift fails just as a missing Alt does.
TEST(KeySyms, EventStateMatchesWhateverTheLocksAndButtons) {
    constexpr unsigned kMod2 = 1u << 4;
    constexpr unsigned kMod5 = 1u << 7;
    // X11 reports held pointer buttons in the same state word as the modifiers, from bit 8 up.
    constexpr unsigned kButton1 = 1u << 8;
    const unsigned ctrlAlt = kX11ControlMask | kX11Mod1Mask;
    const struct {
        unsigned state;
        bool matches;
    } rows[] = {
        {ctrlAlt, true},
        {ctrlAlt | kMod2, true},
        {ctrlAlt | kX11LockMask | kMod2 | kMod5, true},
        {ctrlAlt | kButton1, true},
        {ctrlAlt | kX11ShiftMask, false},
        {kX11ControlMask, false},
        {ctrlAlt | (1u << 6), false},  // with the Windows key (Mod4)
        {0, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StateMatches(row.state, ctrlAlt, kMod2, kMod5), row.matches) << std::hex << row.state;
}

}  // namespace
}  // namespace sw
