// Where the settings file lives.
#include "app/SettingsPlace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sw {
namespace {

// A fresh directory under the system's temporary folder, removed afterwards.
class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sw-place-XXXXXX").string();
        FPath = mkdtemp(pattern.data()) ? pattern : std::string();
        EXPECT_FALSE(FPath.empty());
    }
    ~TemporaryDirectory() { std::filesystem::remove_all(FPath); }
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

TEST(SettingsPlaceTest, WritableProgramDirectoryHoldsTheFile)
{
    TemporaryDirectory program;
    const TSettingsPlace place = ChooseSettingsPlace(program.Path(), "/home/u/.config");
    EXPECT_EQ(place.ProgramDirectory, program.Path() + "/");
    EXPECT_EQ(place.SettingsDirectory, place.ProgramDirectory);
    EXPECT_EQ(place.SettingsFile(), program.Path() + "/Sumwright.INI");
}

TEST(SettingsPlaceTest, UnwritableProgramDirectoryMovesTheFileToTheUserConfiguration)
{
    const struct {
        const char* program;
        const char* config;
    } rows[] = {
        {"/proc/", "/home/u/.config"},               // no file can be created there, not even by root
        {"/no/such/directory", "/home/u/.config/"},  // a missing directory
    };
    for (const auto& row : rows) {
        const TSettingsPlace place = ChooseSettingsPlace(row.program, row.config);
        EXPECT_EQ(place.SettingsDirectory, "/home/u/.config/Sumwright/") << row.program;
        EXPECT_EQ(place.SettingsFile(), "/home/u/.config/Sumwright/Sumwright.INI") << row.program;
        EXPECT_EQ(place.ProgramDirectory.back(), '/') << row.program;
    }
}

TEST(SettingsPlaceTest, ProbingLeavesNoFileBehind)
{
    TemporaryDirectory program;
    ASSERT_TRUE(DirectoryWritable(program.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(program.Path()));
}

}  // namespace
}  // namespace sw
