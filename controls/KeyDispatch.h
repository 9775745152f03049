#pragma once
// The first steps of a key press that the edit, the memo, the combo box and
// the list box share: a key whose route moves the focus is consumed there,
// and then the control's KeyDown (or KeyUp) handlers may consume the key by
// setting it to 0. Either way the event is accepted and goes no further.

#include "controls/EditKeys.h"

#include <QKeyEvent>

class QWidget;

namespace sw {

// Moves the focus when `route` says so; true when it did.
bool FocusMovedByKey(QWidget& control, KeyRoute route, bool checkTabStop, QKeyEvent& event);

// Emits `signal` (the control's KeyDown or KeyUp) for a known key; true when
// a handler consumed the key.
template <typename TControl>
bool KeyConsumedByHandlers(TControl& control, void (TControl::*signal)(int&, ShiftState), int virtualKey,
                           ShiftState shift, QKeyEvent& event) {
    if (virtualKey == 0) return false;
    int key = virtualKey;
    emit(control.*signal)(key, shift);
    if (key != 0) return false;
    event.accept();
    return true;
}

}  // namespace sw
