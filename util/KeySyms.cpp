// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/KeySyms.h"

#include "util/Keys.h"

#include <algorithm>
#include <array>

namespace sw {
namespace {

// Searched from the start by VirtualKeyToKeysym, so the order of the rows does not matter.
struct TKeysymRow {
    int VirtualKey;
    unsigned Keysym;
};

// Keys that are not a run of letters, digits, function or numeric pad keys.
constexpr std::array kNamedKeysyms{
    TKeysymRow{8, 0xFF08},   TKeysymRow{9, 0xFF09},   TKeysymRow{12, 0xFF0B},  TKeysymRow{13, 0xFF0D},
    TKeysymRow{16, 0xFFE1},  TKeysymRow{17, 0xFFE3},  TKeysymRow{18, 0xFFE9},  TKeysymRow{19, 0xFF13},
    TKeysymRow{20, 0xFFE5},  TKeysymRow{27, 0xFF1B},  TKeysymRow{32, 0x0020},  TKeysymRow{33, 0xFF55},
    TKeysymRow{34, 0xFF56},  TKeysymRow{35, 0xFF57},  TKeysymRow{36, 0xFF50},  TKeysymRow{37, 0xFF51},
    TKeysymRow{38, 0xFF52},  TKeysymRow{39, 0xFF53},  TKeysymRow{40, 0xFF54},  TKeysymRow{44, 0xFF61},
    TKeysymRow{45, 0xFF63},  TKeysymRow{46, 0xFFFF},  TKeysymRow{47, 0xFF6A},  TKeysymRow{91, 0xFFEB},
    TKeysymRow{92, 0xFFEC},  TKeysymRow{93, 0xFF67},  TKeysymRow{106, 0xFFAA}, TKeysymRow{107, 0xFFAB},
    TKeysymRow{108, 0xFFAC}, TKeysymRow{109, 0xFFAD}, TKeysymRow{110, 0xFFAE}, TKeysymRow{111, 0xFFAF},
    TKeysymRow{144, 0xFF7F}, TKeysymRow{145, 0xFF14}, TKeysymRow{186, 0x003B}, TKeysymRow{187, 0x003D},
    TKeysymRow{188, 0x002C}, TKeysymRow{189, 0x002D}, TKeysymRow{190, 0x002E}, TKeysymRow{191, 0x002F},
    TKeysymRow{192, 0x0060}, TKeysymRow{219, 0x005B}, TKeysymRow{220, 0x005C}, TKeysymRow{221, 0x005D},
    TKeysymRow{222, 0x0027},
};

// First keysyms of consecutive runs; the others follow by adding an offset.
constexpr unsigned kKeysymLowerA = 0x0061;
constexpr unsigned kKeysymKp0 = 0xFFB0;
constexpr unsigned kKeysymF1 = 0xFFBE;

}  // namespace

unsigned VirtualKeyToKeysym(int virtualKey) {
    // Digit keysyms equal their character codes, as do the virtual keys.
    if (virtualKey >= '0' && virtualKey <= '9') return unsigned(virtualKey);
    // 'C' is offset 2 from 'A' and gives 0x63, the keysym of "c".
    if (virtualKey >= 'A' && virtualKey <= 'Z') return kKeysymLowerA + unsigned(virtualKey - 'A');
    if (virtualKey >= 96 && virtualKey <= 105) return kKeysymKp0 + unsigned(virtualKey - 96);
    // Covers F1 to F24, the last being 0xFFBE + 23 = 0xFFD5.
    if (virtualKey >= 112 && virtualKey <= 135) return kKeysymF1 + unsigned(virtualKey - 112);
    for (const TKeysymRow& row : kNamedKeysyms)
        if (row.VirtualKey == virtualKey) return row.Keysym;
    return 0;
}

// The low byte holds the virtual key. Modifiers are filled in even when the key has no keysym, so
// callers have to test Keysym for 0.
TX11Shortcut ShortcutToX11(int code) {
    TX11Shortcut shortcut;
    shortcut.Keysym = VirtualKeyToKeysym(code & 0xFF);
    if (code & kShortcutShift) shortcut.Modifiers |= kX11ShiftMask;
    if (code & kShortcutCtrl) shortcut.Modifiers |= kX11ControlMask;
    if (code & kShortcutAlt) shortcut.Modifiers |= kX11Mod1Mask;
    return shortcut;
}

std::vector<unsigned> LockVariants(unsigned modifiers, unsigned numLockMask, unsigned scrollLockMask) {
    const std::array<unsigned, 3> locks{kX11LockMask, numLockMask, scrollLockMask};
    std::vector<unsigned> variants;
    // Each of the three bits of `subset` picks one lock, and subset 0 puts the plain modifiers
    // first. Control (4) with Num Lock 0x10 and no Scroll Lock gives 4, 6, 0x14 and 0x16.
    for (unsigned subset = 0; subset < 8; ++subset) {
        unsigned mask = modifiers;
        for (std::size_t i = 0; i < locks.size(); ++i)
            if (subset & (1u << i)) mask |= locks[i];
        // A zero lock mask, or two locks on the same bit, makes subsets coincide.
        if (std::find(variants.begin(), variants.end(), mask) == variants.end()) variants.push_back(mask);
    }
    return variants;
}

bool StateMatches(unsigned eventState, unsigned modifiers, unsigned numLockMask, unsigned scrollLockMask) {
    // The lock bits are removed from both sides, so a lock bit within `modifiers` cannot prevent a
    // match. With Num Lock 0x10, state 0x116 loses the button bit 0x100, then 0x12, and matches
    // Control (4). Any other extra modifier makes the comparison fail.
    const unsigned ignored = kX11LockMask | numLockMask | scrollLockMask;
    return (eventState & kX11ModifierBits & ~ignored) == (modifiers & ~ignored);
}

}  // namespace sw
