// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's shortcuts come before a control's own key bindings. Qt's text
// controls take some Ctrl keys for themselves before a window's shortcut sees
// them (with X11 key bindings a line edit's Ctrl+U cuts the whole line to the
// clipboard, Ctrl+K deletes to its end); the controls ask here first and give
// such a key up. The standard edit keys stay with the control.

class QKeyEvent;
class QWidget;

namespace sw {

// True for Undo, Cut, Copy, Paste and Select All (Ctrl+Z, X, C, V and A).
bool IsStandardEditKey(const QKeyEvent& key);
// True when `key` is the shortcut of an action of the control's window, or of
// the window a tool window belongs to, and no standard edit key.
bool IsWindowShortcut(const QWidget& control, const QKeyEvent& key);

}  // namespace sw
