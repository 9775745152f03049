// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/Clock.h"

#include "values/DateRules.h"

#include <ctime>
#include <utility>

namespace sw::values {

namespace {

// Supplies today's day count: an installed clock answers first, and without one the system time is
// broken into local calendar fields and converted by DateToSerial.
int LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return DateToSerial({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

TDayClock& InstalledClock() {
    static TDayClock clock;
    return clock;
}

}  // namespace

int Today() {
    const TDayClock& clock = InstalledClock();
    return clock ? clock() : LocalToday();
}

TDayClock SetDayClock(TDayClock clock) { return std::exchange(InstalledClock(), std::move(clock)); }

}  // namespace sw::values
