// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform the window runs on, from the session's environment.
#include "platform/SessionPlatform.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Runs a table of session environments through two questions: whether the session is Wayland, and
// which Qt platform to ask for. A Wayland display or the session type "wayland" is enough for the
// first. The second gives "xcb" only when the session is Wayland, an X display exists and the user
// chose no platform.
TEST(PlatformChoice, FromTheEnvironment) {
    const struct {
        const char* name;
        // In order: the user's own platform choice, the Wayland display, the session type, the X
        // display.
        TSessionEnvironment environment;
        bool wayland;
        // Empty when no platform is to be forced.
        const char* platform;
    } rows[] = {
        {"Wayland with XWayland", {"", "wayland-1", "wayland", ":0"}, true, "xcb"},
        {"Wayland display only, XWayland there", {"", "wayland-0", "", ":1"}, true, "xcb"},
        {"session type only, XWayland there", {"", "", "wayland", ":0"}, true, "xcb"},
        {"Wayland without XWayland", {"", "wayland-1", "wayland", ""}, true, ""},
        {"the user chose Wayland", {"wayland", "wayland-1", "wayland", ":0"}, true, ""},
        {"the user chose xcb", {"xcb", "wayland-1", "wayland", ":0"}, true, ""},
        {"the user chose offscreen", {"offscreen", "", "x11", ":0"}, false, ""},
        {"X11 session", {"", "", "x11", ":0"}, false, ""},
        {"X11 display, no session type", {"", "", "", ":0"}, false, ""},
        {"tty session with a display", {"", "", "tty", ":3"}, false, ""},
        {"no display at all", {"", "", "", ""}, false, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsWaylandSession(row.environment), row.wayland) << row.name;
        EXPECT_EQ(ChosenQtPlatform(row.environment), row.platform) << row.name;
    }
}

}  // namespace
}  // namespace sw
