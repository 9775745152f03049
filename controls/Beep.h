#pragma once
// The system's default beep, which the controls sound for a refused key.
// Tests install a beeper that counts instead.

#include <functional>

namespace sw {

using Beeper = std::function<void()>;

void DefaultBeep();
// Installs `beeper` (an empty one restores the system beep) and returns the previous one.
Beeper SetBeeper(Beeper beeper);

}  // namespace sw
