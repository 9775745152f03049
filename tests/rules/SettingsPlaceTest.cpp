// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lives.
#include "app/startup/SettingsPlace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sw {
namespace {

// A fresh directory under the system's temporary folder, removed afterwards.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sw-place-XXXXXX").string();
        FPath = mkdtemp(pattern.data()) ? pattern : std::string();
        EXPECT_FALSE(FPath.empty());
    }
    ~TemporaryDirectory() { std::filesystem::remove_all(FPath); }
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

TEST(SettingsPlaceTest, WritableProgramDirectoryHoldsTheFile) {
    TemporaryDirectory program;
    const TSettingsPlace place = ChooseSettingsPlace(program.Path(), "/home/u/.config");
    EXPECT_EQ(place.ProgramDirectory, program.Path() + "/");
    EXPECT_EQ(place.SettingsDirectory, place.ProgramDirectory);
    EXPECT_EQ(place.SettingsFile(), program.Path() + "/Sumwright.INI");
}

TEST(SettingsPlaceTest, UnwritableProgramDirectoryMovesTheFileToTheUserConfiguration) {
    const struct {
        const char* program;
        const char* config;
    } rows[] = {
        {"/proc/", "/home/u/.config"},               // no file can be created there, not even by root
        {"/no/such/directory", "/home/u/.config/"},  // a missing directory
        {"/usr/bin/", "/home/u/.config"},            // installed: a system directory, even for root
        {"/usr/local/bin", "/home/u/.config"},
    };
    for (const auto& row : rows) {
        const TSettingsPlace place = ChooseSettingsPlace(row.program, row.config);
        EXPECT_EQ(place.SettingsDirectory, "/home/u/.config/Sumwright/") << row.program;
        EXPECT_EQ(place.SettingsFile(), "/home/u/.config/Sumwright/Sumwright.INI") << row.program;
        EXPECT_EQ(place.ProgramDirectory.back(), '/') << row.program;
    }
}

TEST(SettingsPlaceTest, SystemDirectoriesAreThoseOfPackagesAndTheSystem) {
    const struct {
        const char* directory;
        bool system;
    } rows[] = {
        {"/usr/bin/", true},           {"/usr/local/bin", true}, {"/bin", true}, {"/opt/sumwright/bin/", true},
        {"/home/u/sumwright/", false}, {"/usrx/bin/", false},  // a prefix of the name is not the tree
        {"/tmp/build/app/", false},
    };
    for (const auto& row : rows) EXPECT_EQ(IsSystemDirectory(row.directory), row.system) << row.directory;
}

TEST(SettingsPlaceTest, UserConfigDirectoryFollowsTheXdgRule) {
    const struct {
        const char* xdgConfigHome;
        const char* home;
        const char* expected;
    } rows[] = {
        {"/home/u/.cfg", "/home/u", "/home/u/.cfg/"},     // set: it wins over HOME
        {"/home/u/.cfg/", "/home/u", "/home/u/.cfg/"},    // with its slash
        {nullptr, "/home/u", "/home/u/.config/"},         // unset: HOME/.config
        {"", "/home/u/", "/home/u/.config/"},             // empty counts as unset
        {"relative/cfg", "/home/u", "/home/u/.config/"},  // relative: invalid, ignored
    };
    for (const auto& row : rows) {
        EXPECT_EQ(UserConfigDirectory(row.xdgConfigHome, row.home), row.expected)
            << (row.xdgConfigHome ? row.xdgConfigHome : "(unset)");
    }
}

TEST(SettingsPlaceTest, ProbingLeavesNoFileBehind) {
    TemporaryDirectory program;
    ASSERT_TRUE(DirectoryWritable(program.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(program.Path()));
}

}  // namespace
}  // namespace sw
