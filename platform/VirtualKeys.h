#pragma once
// Windows virtual-key codes and shortcut codes on Qt. A shortcut code is a
// virtual key in the low byte plus 0x2000 for Shift, 0x4000 for Ctrl and
// 0x8000 for Alt; the settings file and the hotkey keep keys that way.

#include "util/Keys.h"

#include <QString>

class QKeyEvent;

namespace sw {

// The Qt key of a virtual key (numeric pad keys with Qt::KeypadModifier
// added); 0 for a code without one.
int VirtualKeyToQtKey(int virtualKey);
// The virtual key a Qt key event stands for, as on a US layout (Shift+1 is
// still the key 49); 0 when there is none.
int VirtualKeyFromEvent(const QKeyEvent& event);
// "Shift+", "Ctrl+" and "Alt+" (in that order, those present) and the key's
// name as menus spell it, e.g. "Ctrl+Alt+E", "Shift+F5".
QString ShortcutCodeText(int code);

}  // namespace sw
