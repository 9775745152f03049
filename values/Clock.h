// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's date for the date fields, from the local clock unless a test has
// set a clock of its own.

#include <functional>

namespace sw::values {

// Returns today as a day count (0 is 30 December 1899).
using TDayClock = std::function<int()>;

int Today();
// Installs `clock` (an empty one restores the local clock) and returns the previous one.
TDayClock SetDayClock(TDayClock clock);

}  // namespace sw::values
