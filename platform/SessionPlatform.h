// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of Qt's platforms the window runs on, decided from the session's
// environment before the application object is made. On a Wayland session
// the window goes through XWayland when it is there: only an X11 window can
// keep itself on top, grab its hotkey and read the clipboard without the
// focus. A platform the user chose (QT_QPA_PLATFORM) is always kept.

#include <string>

namespace sw {

// The variables that decide, as the environment holds them ("" when unset).
struct TSessionEnvironment {
    std::string QtPlatform;      // QT_QPA_PLATFORM
    std::string WaylandDisplay;  // WAYLAND_DISPLAY
    std::string SessionType;     // XDG_SESSION_TYPE
    std::string X11Display;      // DISPLAY
};

// The variables as this process's environment holds them.
TSessionEnvironment CurrentSessionEnvironment();
// True on a Wayland session: WAYLAND_DISPLAY is set or the session says so.
bool IsWaylandSession(const TSessionEnvironment& environment);
// The platform to set in QT_QPA_PLATFORM: "xcb" on a Wayland session with
// XWayland that the user left to the program; "" to leave Qt's own choice.
std::string ChosenQtPlatform(const TSessionEnvironment& environment);

}  // namespace sw
