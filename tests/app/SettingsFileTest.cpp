// Where the settings file lives.
#include "app/SettingsPlace.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(SettingsPlaceTest, WritableProgramDirectoryHoldsTheFile)
{
    QTemporaryDir program;
    const TSettingsPlace place = ChooseSettingsPlace(program.path().toStdString(), "/home/u/.config");
    // The temporary directory's path comes without a trailing slash, so this also checks that one
    // is added.
    EXPECT_EQ(place.ProgramDirectory, program.path().toStdString() + "/");
    EXPECT_EQ(place.SettingsDirectory, place.ProgramDirectory);
    EXPECT_EQ(place.SettingsFile(), program.path().toStdString() + "/Sumwright.INI");
}

TEST(SettingsPlaceTest, UnwritableProgramDirectoryMovesTheFileToTheUserConfiguration)
{
    // The two rows differ in the trailing slash on both paths, yet expect the same result: a
    // separator is added where it is missing and not doubled where it is there.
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
    QTemporaryDir program;
    ASSERT_TRUE(DirectoryWritable(program.path().toStdString()));
    // Hidden entries are listed too, so a leftover probe file with a leading dot would be found;
    // "." and ".." are left out because they would keep the list from being empty.
    EXPECT_TRUE(QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace sw
