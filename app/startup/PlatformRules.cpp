/*
 * Picks Qt's "xcb" platform for a Wayland session that also offers an X11 display, unless the
 * environment already names a platform.
 */
#include "app/startup/PlatformRules.h"

namespace sw {

bool IsWaylandSession(const TSessionEnvironment& environment) {
    return !environment.WaylandDisplay.empty() || environment.SessionType == "wayland";
}

std::string ChosenQtPlatform(const TSessionEnvironment& environment) {
    if (!environment.QtPlatform.empty()) return {};
    if (IsWaylandSession(environment) && !environment.X11Display.empty()) return "xcb";
    return {};
}

}  // namespace sw
