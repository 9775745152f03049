#include "controls/Beep.h"

#include <QApplication>

#include <utility>

namespace sw {

namespace {

void SystemBeep() { QApplication::beep(); }

Beeper& CurrentBeeper() {
    static Beeper beeper = SystemBeep;
    return beeper;
}

}  // namespace

void DefaultBeep() { CurrentBeeper()(); }

Beeper SetBeeper(Beeper beeper) {
    Beeper previous = std::move(CurrentBeeper());
    CurrentBeeper() = beeper ? std::move(beeper) : Beeper(SystemBeep);
    return previous;
}

}  // namespace sw
