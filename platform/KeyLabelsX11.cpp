// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key labels from the X server's keyboard map: the first keysym of the
// physical key's keycode, read afresh each time so that a layout switched
// with setxkbmap is seen at once.
#include "platform/KeyLabels.h"
#include "platform/VirtualKeys.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xkbcommon/xkbcommon.h>

namespace sw {

QString PhysicalKeyLabel(int virtualKey) {
    const unsigned keycode = VirtualKeyToXkbKeycode(virtualKey);
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (keycode == 0 || !x11 || !x11->connection()) return {};
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(x11->connection());
    if (!symbols) return {};
    const xcb_keysym_t keysym = xcb_key_symbols_get_keysym(symbols, xcb_keycode_t(keycode), 0);
    xcb_key_symbols_free(symbols);
    const char32_t character = xkb_keysym_to_utf32(keysym);
    if (character <= U' ' || character == 0x7F) return {};
    return QString::fromUcs4(&character, 1).toUpper();
}

}  // namespace sw
