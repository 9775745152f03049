/*
 * Chooses the settings directory by trying to create a file next to the program; when that fails,
 * it names a folder under the user's configuration directory without creating it.
 */
#include "app/SettingsPlace.h"

#include <cstdlib>
#include <unistd.h>

namespace sw {
namespace {

std::string WithSlash(const std::string& directory)
{
    if (!directory.empty() && directory.back() == '/')
        return directory;
    return directory + "/";
}

}  // namespace

bool DirectoryWritable(const std::string& directory)
{
    // Permission bits do not tell (root, read-only mounts, ACLs): only
    // creating a file does.
    std::string probe = WithSlash(directory) + ".Sumwright-probe-XXXXXX";
    // mkstemp writes a unique name over the six X in `probe` itself, so an existing file is not
    // touched and the unlink below finds the right name.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

TSettingsPlace ChooseSettingsPlace(const std::string& programDirectory, const std::string& configDirectory)
{
    TSettingsPlace place;
    place.ProgramDirectory = WithSlash(programDirectory);
    if (DirectoryWritable(place.ProgramDirectory))
        place.SettingsDirectory = place.ProgramDirectory;
    else
        place.SettingsDirectory = WithSlash(configDirectory) + TSettingsPlace::kConfigFolder + "/";
    return place;
}

}  // namespace sw
