#pragma once
// Where the settings file lives. It belongs next to the program; an installed
// program's directory is not writable, and the settings would be lost at
// every exit, so then the file lives in the user's configuration directory.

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
// True when a file can be created in the directory (and renamed there).
bool DirectoryWritable(const std::string& directory);

}  // namespace sw
