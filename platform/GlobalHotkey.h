// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One system-wide hotkey: a key combination that reaches this program
// whichever program has the focus. On X11 it is a key grab on the root
// window (GlobalHotkeyX11.cpp); where the session has no X11, as on a pure
// Wayland desktop, registering fails quietly (GlobalHotkeyNone.cpp). CMake
// picks the file.

#include <QObject>

#include <chrono>
#include <memory>

namespace sw {

class TGlobalHotkey : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    explicit TGlobalHotkey(QObject* parent = nullptr);
    ~TGlobalHotkey() override;

    // Takes the shortcut code `code` (virtual key plus the Shift, Ctrl and
    // Alt bits) system-wide, in place of any combination held so far. False,
    // and nothing held, when another program holds the combination, the key
    // is not on the keyboard, or there is no X11.
    bool Register(int code);
    // Lets go of the combination; nothing when none is held.
    void Unregister();
    // The code held, 0 when none.
    int RegisteredCode() const { return FCode; }
    // When the last press reached the program, before any work on it.
    Clock::time_point LastPressTime() const { return FLastPress; }

signals:
    void Pressed();

private:
    struct TGrab;

    std::unique_ptr<TGrab> FGrab;
    int FCode = 0;
    Clock::time_point FLastPress;
};

}  // namespace sw
