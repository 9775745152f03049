// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Beep.h"

#include "platform/Sounds.h"

#include <QApplication>

#include <utility>

namespace sw {

namespace {

void SystemBeep(TBeep beep) {
    switch (beep) {
        case TBeep::Default: QApplication::beep(); return;
        case TBeep::Success: PlaySound(TSound::Success); return;
        case TBeep::Exclamation: PlaySound(TSound::Exclamation); return;
    }
}

Beeper& CurrentBeeper() {
    // Built on the first call, so a beep asked for while other globals are still being initialised
    // already finds a callable beeper.
    static Beeper beeper = SystemBeep;
    return beeper;
}

}  // namespace

void Beep(TBeep beep) { CurrentBeeper()(beep); }

void DefaultBeep() { Beep(TBeep::Default); }

Beeper SetBeeper(Beeper beeper) {
    // The moved-from function may hold anything, so it is refilled at once; SystemBeep replaces an
    // empty argument because calling an empty function throws.
    Beeper previous = std::move(CurrentBeeper());
    CurrentBeeper() = beeper ? std::move(beeper) : Beeper(SystemBeep);
    return previous;
}

}  // namespace sw
