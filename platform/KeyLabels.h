// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label the user's keyboard layout gives a physical key, for the names of
// shortcuts: the top-row key of 1 is "&" on a French layout, the E key "У"
// on a Russian one, the US "]" key "+" on a German one.

#include <QString>

namespace sw {

// The character the current layout types with the key of `virtualKey` and no
// modifier, in capitals; empty when the key has no fixed physical key (see
// VirtualKeyToXkbKeycode), types no printable character, or the display's
// keyboard map cannot be read (no X11 connection).
QString PhysicalKeyLabel(int virtualKey);

}  // namespace sw
