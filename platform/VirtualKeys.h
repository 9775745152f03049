// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows virtual-key codes and shortcut codes on Qt. A shortcut code is a
// virtual key in the low byte plus 0x2000 for Shift, 0x4000 for Ctrl and
// 0x8000 for Alt; the settings file and the hotkey keep keys that way.
//
// A key of the main keyboard or the numeric pad has the code of its physical
// key, on every keyboard layout: the top-row key of "1" is 49 on AZERTY too,
// where it types "&"; punctuation keys have the code of the US key in their
// place. What a key types is the layout's business and comes with the event's
// text. The physical key is read from the xkb keycode, which X11 and Wayland
// both give (Linux evdev code + 8); events without one (synthesised events,
// other platforms) are read from their Qt key, as on a US layout.

#include "util/Keys.h"

#include <QString>
#include <Qt>

class QKeyEvent;

namespace sw {

// The Qt key of a virtual key (numeric pad keys with Qt::KeypadModifier
// added); 0 for a code without one.
int VirtualKeyToQtKey(int virtualKey);
// The xkb keycode of the physical key a virtual key stands for; 0 for keys
// known only by their Qt key (named keys such as Escape or the arrows).
unsigned VirtualKeyToXkbKeycode(int virtualKey);
// The virtual key of a key press: from the physical key when `xkbKeycode`
// names one of the table's keys (the numeric pad's digits turn into their
// navigation keys when `qtKey` says Num Lock is off), otherwise from the Qt
// key as on a US layout (Shift+1 is still the key 49); 0 when there is none.
int VirtualKeyOf(unsigned xkbKeycode, int qtKey, Qt::KeyboardModifiers modifiers);
// The same for a Qt key event, whose native scan code is the xkb keycode on
// the xcb and wayland platforms.
int VirtualKeyFromEvent(const QKeyEvent& event);
// "Shift+", "Ctrl+" and "Alt+" (in that order, those present) and the key's
// name as menus spell it, e.g. "Ctrl+Alt+E", "Shift+F5".
QString ShortcutCodeText(int code);

}  // namespace sw
