// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keypad's keys as a screen reader meets them: push buttons named by what
// they type ("7", "Point", "Calculate"), described by their hint, and pressed
// through the accessibility interface with the click a mouse would give.

class QObject;

namespace sw {

class TKeypad;
class TQelImage;

// Marks `key` as a key of `keypad`, so that accessibility finds it as a button.
void MakeAccessibleKey(TQelImage& key, TKeypad& keypad);

}  // namespace sw
