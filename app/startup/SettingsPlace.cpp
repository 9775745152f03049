// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/SettingsPlace.h"

#include <cstdlib>
#include <unistd.h>

namespace sw {
namespace {

// An empty directory becomes "/".
std::string WithSlash(const std::string& directory) {
    if (!directory.empty() && directory.back() == '/') return directory;
    return directory + "/";
}

}  // namespace

bool DirectoryWritable(const std::string& directory) {
    // Permission bits do not tell (root, read-only mounts, ACLs): only
    // creating a file does.
    std::string probe = WithSlash(directory) + ".Sumwright-probe-XXXXXX";
    // mkstemp replaces the X's in `probe` itself with a name not yet in use, so no existing file
    // is touched and unlink below removes the file just created. A missing directory fails here
    // too.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool IsSystemDirectory(const std::string& directory) {
    static const char* const kSystemTrees[] = {"/usr/", "/bin/", "/sbin/", "/opt/", "/snap/"};
    // The added slash makes whole names compare: "/usr" matches "/usr/", while "/optical" does not
    // match "/opt/".
    const std::string path = WithSlash(directory);
    for (const char* tree : kSystemTrees) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (path.rfind(tree, 0) == 0) return true;
    }
    return false;
}

std::string UserConfigDirectory(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is invalid and to be ignored.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return WithSlash(xdgConfigHome);
    // With HOME unset the result is "/.config/".
    return WithSlash(home != nullptr ? home : "") + ".config/";
}

TSettingsPlace ChooseSettingsPlace(const std::string& programDirectory, const std::string& configDirectory) {
    TSettingsPlace place;
    place.ProgramDirectory = WithSlash(programDirectory);
    // The system test comes first, so no probe file is ever created in a system directory.
    if (!IsSystemDirectory(place.ProgramDirectory) && DirectoryWritable(place.ProgramDirectory))
        place.SettingsDirectory = place.ProgramDirectory;
    else
        place.SettingsDirectory = WithSlash(configDirectory) + TSettingsPlace::kConfigFolder + "/";
    return place;
}

}  // namespace sw
