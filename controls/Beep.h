// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's beeps: the default one, which the controls sound for a
// refused key, and the hotkey's success and exclamation, which sound as the
// desktop's sound theme has them (platform/Sounds.h). Tests install a beeper
// that records instead.

#include <functional>

namespace sw {

enum class TBeep { Default, Success, Exclamation };

using Beeper = std::function<void(TBeep)>;

void Beep(TBeep beep);
void DefaultBeep();
// Installs `beeper` (an empty one restores the system's sounds) and returns the previous one.
Beeper SetBeeper(Beeper beeper);

}  // namespace sw
