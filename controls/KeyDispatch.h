// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first steps of a key press that the edit, the memo, the combo box and
// the list box share: a key whose route moves the focus is consumed there,
// and then the control's key-down (or key-up) handlers may consume the key
// by setting it to 0. Either way the event is accepted and goes no further.

#include "controls/EditKeys.h"
#include "controls/KeyHandlers.h"

#include <QKeyEvent>

class QWidget;

namespace sw {

// Moves the focus when `route` says so; true when it did.
bool FocusMovedByKey(QWidget& control, KeyRoute route, bool checkTabStop, QKeyEvent& event);

// Runs the control's key-down (or key-up) handlers for a known key; true,
// with the event accepted, when one consumed the key.
bool KeyConsumedByHandlers(const TKeyHandlers& handlers, int virtualKey, ShiftState shift, QKeyEvent& event);

// The key-down steps before the control's own bindings: true, with the event
// accepted, when a handler consumed the key or the key is one of the window's
// shortcuts (whose item, when disabled, leaves it doing nothing here either).
bool KeyTakenBeforeControl(QWidget& control, const TKeyHandlers& handlers, int virtualKey, ShiftState shift,
                           QKeyEvent& event);

}  // namespace sw
