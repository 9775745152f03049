// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the focus as Enter, the arrow keys and auto-exit do: through the
// window's tab order from a control, in either direction, wrapping round.

#include <Qt>

class QWidget;

namespace sw {

// True when `widget` can take the focus; with `checkTabStop` it must also be
// a tab stop (take the focus by Tab).
bool CanTakeFocus(const QWidget& widget, bool checkTabStop);
// The next control after `from` (before it when not `forward`) in its
// window's tab order that can take the focus; null when there is none but
// `from` itself.
QWidget* NextFocusControl(QWidget& from, bool forward, bool checkTabStop);
// A focus change that leaves the window's focus where it was: the window
// was deactivated or a popup menu opened over the control.
bool KeepsWindowFocus(Qt::FocusReason reason);

// Gives that control the focus; the focus stays when there is none.
void MoveFocusFrom(QWidget& from, bool forward, bool checkTabStop);

}  // namespace sw
