// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionPlatform.h"

#include <cstdlib>

namespace sw {
namespace {

// Gathers the session's environment variables into a struct and picks Qt's platform from that
// struct alone, so the decision itself never reads the environment. Unset and empty variables
// count the same.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

TSessionEnvironment CurrentSessionEnvironment() {
    return {EnvironmentValue("QT_QPA_PLATFORM"), EnvironmentValue("WAYLAND_DISPLAY"),
            EnvironmentValue("XDG_SESSION_TYPE"), EnvironmentValue("DISPLAY")};
}

bool IsWaylandSession(const TSessionEnvironment& environment) {
    return !environment.WaylandDisplay.empty() || environment.SessionType == "wayland";
}

std::string ChosenQtPlatform(const TSessionEnvironment& environment) {
    if (!environment.QtPlatform.empty()) return {};
    // WAYLAND_DISPLAY "wayland-0" with DISPLAY ":0" gives "xcb"; with DISPLAY empty, the result is
    // empty too.
    if (IsWaylandSession(environment) && !environment.X11Display.empty()) return "xcb";
    return {};
}

}  // namespace sw
