// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings file lives. It belongs next to the program; an installed
// program's directory is not writable, and the settings would be lost at
// every exit, so then the file lives in the user's configuration directory.
// A system directory (/usr/bin) is never used, not even when root can write
// there: the file would be shared by every user and left behind by the
// package manager.

#include <string>

namespace sw {

struct TSettingsPlace {
    static constexpr const char* kFileName = "Sumwright.INI";
    static constexpr const char* kConfigFolder = "Sumwright";

    std::string ProgramDirectory;   // ends in "/"
    std::string SettingsDirectory;  // ends in "/"; may not exist yet

    std::string SettingsFile() const { return SettingsDirectory + kFileName; }
};

// Directories passed in end in "/" or not; both forms are accepted.
// `configDirectory` is the user's configuration directory (~/.config).
TSettingsPlace ChooseSettingsPlace(const std::string& programDirectory, const std::string& configDirectory);
// The user's configuration directory by the XDG rule: $XDG_CONFIG_HOME when
// it is an absolute path, otherwise $HOME/.config. Either may be null (unset).
std::string UserConfigDirectory(const char* xdgConfigHome, const char* home);
// True for the directories that packages and the system own.
bool IsSystemDirectory(const std::string& directory);
// True when a file can be created in the directory (and renamed there).
bool DirectoryWritable(const std::string& directory);

}  // namespace sw
