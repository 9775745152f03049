// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hotkey on X11: a passive key grab on the root window through Qt's own
// xcb connection, once for every state of Caps Lock, Num Lock and Scroll
// Lock, since the server compares the whole modifier state. The key events
// arrive among Qt's native events, where a filter takes them.
#include "platform/GlobalHotkey.h"
#include "platform/VirtualKeys.h"
#include "util/KeySyms.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace sw {
namespace {

constexpr unsigned kKeysymNumLock = 0xFF7F;
constexpr unsigned kKeysymScrollLock = 0xFF14;

xcb_connection_t* QtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::vector<xcb_keycode_t> KeycodesOf(xcb_key_symbols_t* symbols, unsigned keysym) {
    std::vector<xcb_keycode_t> keycodes;
    xcb_keycode_t* found = xcb_key_symbols_get_keycode(symbols, keysym);
    for (xcb_keycode_t* code = found; code && *code != XCB_NO_SYMBOL; ++code) keycodes.push_back(*code);
    std::free(found);
    return keycodes;
}

// A digit, letter or numeric pad key is its physical key on every layout
// (Ctrl+Alt+E stays on the E key where a Russian layout types "у" and has
// no keysym "e"); other keys are found by their keysym.
std::vector<xcb_keycode_t> KeycodesOfKey(xcb_key_symbols_t* symbols, int virtualKey, unsigned keysym) {
    if (const unsigned keycode = VirtualKeyToXkbKeycode(virtualKey)) return {xcb_keycode_t(keycode)};
    return KeycodesOf(symbols, keysym);
}

// The modifier bit the keyboard map gives `keycodes` (Num Lock is usually
// Mod2), 0 when none.
unsigned ModifierMaskOf(xcb_connection_t* connection, const std::vector<xcb_keycode_t>& keycodes) {
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (!reply) return 0;
    unsigned mask = 0;
    const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier)
        for (int i = 0; i < perModifier; ++i)
            if (std::find(keycodes.begin(), keycodes.end(), map[modifier * perModifier + i]) != keycodes.end())
                mask = 1u << modifier;
    std::free(reply);
    return mask;
}

}  // namespace

struct TGlobalHotkey::TGrab : QAbstractNativeEventFilter {
    TGlobalHotkey* Owner = nullptr;
    xcb_connection_t* Connection = nullptr;
    xcb_window_t Root = XCB_NONE;
    std::vector<xcb_keycode_t> Keycodes;
    unsigned Modifiers = 0;
    unsigned NumLock = 0;
    unsigned ScrollLock = 0;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        Q_UNUSED(result);
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_KEY_PRESS) return false;
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
        if (press->event != Root || std::find(Keycodes.begin(), Keycodes.end(), press->detail) == Keycodes.end() ||
            !StateMatches(press->state, Modifiers, NumLock, ScrollLock))
            return false;
        // The work runs after the native event is done with, where a dialog
        // or a clipboard read may run an event loop of its own.
        Owner->FLastPress = Clock::now();
        QMetaObject::invokeMethod(
            Owner, [owner = Owner] { emit owner->Pressed(); }, Qt::QueuedConnection);
        return true;
    }

    std::vector<unsigned> Masks() const { return LockVariants(Modifiers, NumLock, ScrollLock); }

    // Grabs every keycode under every lock mask; false, with nothing
    // grabbed, when the server refuses any of them.
    bool Grab() {
        std::vector<xcb_void_cookie_t> cookies;
        for (xcb_keycode_t keycode : Keycodes)
            for (unsigned mask : Masks())
                cookies.push_back(xcb_grab_key_checked(Connection, 1, Root, uint16_t(mask), keycode,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        bool refused = false;
        for (xcb_void_cookie_t cookie : cookies) {
            if (xcb_generic_error_t* error = xcb_request_check(Connection, cookie)) {
                refused = true;
                std::free(error);
            }
        }
        if (refused) Ungrab();
        return !refused;
    }

    void Ungrab() {
        for (xcb_keycode_t keycode : Keycodes)
            for (unsigned mask : Masks()) xcb_ungrab_key(Connection, keycode, Root, uint16_t(mask));
        xcb_flush(Connection);
    }
};

TGlobalHotkey::TGlobalHotkey(QObject* parent) : QObject(parent) {}

TGlobalHotkey::~TGlobalHotkey() { Unregister(); }

bool TGlobalHotkey::Register(int code) {
    Unregister();
    const TX11Shortcut shortcut = ShortcutToX11(code);
    xcb_connection_t* connection = QtConnection();
    if (shortcut.Keysym == 0 || !connection) return false;
    auto grab = std::make_unique<TGrab>();
    grab->Owner = this;
    grab->Connection = connection;
    grab->Root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    grab->Modifiers = shortcut.Modifiers;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
    if (!symbols) return false;
    grab->Keycodes = KeycodesOfKey(symbols, code & 0xFF, shortcut.Keysym);
    grab->NumLock = ModifierMaskOf(connection, KeycodesOf(symbols, kKeysymNumLock));
    grab->ScrollLock = ModifierMaskOf(connection, KeycodesOf(symbols, kKeysymScrollLock));
    xcb_key_symbols_free(symbols);
    if (grab->Keycodes.empty() || !grab->Grab()) return false;
    QCoreApplication::instance()->installNativeEventFilter(grab.get());
    FGrab = std::move(grab);
    FCode = code;
    return true;
}

void TGlobalHotkey::Unregister() {
    if (!FGrab) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(FGrab.get());
    // After the application is gone so is its connection, and the grab with it.
    if (QtConnection() == FGrab->Connection) FGrab->Ungrab();
    FGrab.reset();
    FCode = 0;
}

}  // namespace sw
