// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/KeyDispatch.h"

#include "controls/FocusNavigation.h"
#include "controls/WindowShortcuts.h"

namespace sw {

// Each step here answers true only once it has accepted the event, and leaves the event alone when
// it answers false, so a caller can return on true and go on to its next step on false.
bool FocusMovedByKey(QWidget& control, KeyRoute route, bool checkTabStop, QKeyEvent& event) {
    if (route != KeyRoute::FocusForward && route != KeyRoute::FocusBackward) return false;
    MoveFocusFrom(control, route == KeyRoute::FocusForward, checkTabStop);
    event.accept();
    return true;
}

bool KeyConsumedByHandlers(const TKeyHandlers& handlers, int virtualKey, ShiftState shift, QKeyEvent& event) {
    // Run reports a key of 0 as consumed, so an unknown key has to stop here.
    if (virtualKey == 0) return false;
    int key = virtualKey;
    if (!handlers.Run(key, shift)) return false;
    event.accept();
    return true;
}

bool KeyTakenBeforeControl(QWidget& control, const TKeyHandlers& handlers, int virtualKey, ShiftState shift,
                           QKeyEvent& event) {
    if (KeyConsumedByHandlers(handlers, virtualKey, shift, event)) return true;
    if (virtualKey == 0 || !IsWindowShortcut(control, event)) return false;
    event.accept();
    return true;
}

}  // namespace sw
