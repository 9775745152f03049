// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The [Options] section: defaults, limits and what is written back.
#include "app/startup/Options.h"
#include "controls/IniFileStore.h"

#include "TestDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

// Feeds settings text through a real ini store and checks the options that come out, then checks
// the exact text written back. Most tests go through Read, which puts the content in the fixture's
// directory, points a new store there and parses it. GoogleTest builds a new fixture, and so a new
// FDir, for each test.
class OptionsTest : public ::testing::Test {
protected:
    TOptions Read(const QByteArray& content) {
        FDir.WriteSettings(content);
        // A new store for each call lets the table tests call Read repeatedly without carrying
        // over state from a store used for an earlier row.
        TQelIniFileStore store;
        Configure(store);
        return ReadOptions(store, "/opt/sumwright/");
    }
    void Configure(TQelIniFileStore& store) const {
        store.SetIniFileName("Sumwright");
        store.SetUseExeDir(true);
        store.SetExeDirectory(FDir.Path());
    }

    test::TestDirectory FDir;
};

TEST_F(OptionsTest, MissingFileGivesTheDefaults) {
    // Read is bypassed here because it would write a settings file first, and this test needs
    // there to be none.
    TQelIniFileStore store;
    Configure(store);
    const TOptions options = ReadOptions(store, "/opt/sumwright/");
    EXPECT_EQ(options.CategoriesPerPage, 5);
    // The default path is built from the directory passed to ReadOptions, not from the store's own
    // directory, which is FDir.
    EXPECT_EQ(options.CustomCategoriesFile, "/opt/sumwright/SmwCustomUnits.Ini");
    EXPECT_FALSE(options.StartMinimized);
    EXPECT_EQ(options.EachesSize, 60);
    EXPECT_EQ(options.ScientificNotation, "0.000################E+00");
    EXPECT_FALSE(options.DecimalComma);
    EXPECT_FALSE(options.KeepHistory);
}

TEST_F(OptionsTest, ValuesAsWritten) {
    const TOptions options = Read(
        "[Options]\nCategoriesPerPage=2\nCustomCategoriesFile=/home/u/units.ini\n"
        "StartMinimized=1\nEachesSize=12\nScientificNotation=0.0E+000\n");
    EXPECT_EQ(options.CategoriesPerPage, 2);
    EXPECT_EQ(options.CustomCategoriesFile, "/home/u/units.ini");
    EXPECT_TRUE(options.StartMinimized);
    EXPECT_EQ(options.EachesSize, 12);
    EXPECT_EQ(options.ScientificNotation, "0.0E+000");
}

struct LimitRow {
    const char* content;
    int categoriesPerPage;
    int eachesSize;
};

// A number below one is raised to 1, so -100 gives 1, but text that isn't wholly a number falls
// back to the default: "12x" gives 60, neither 12 nor 1. Blank values do the same.
TEST_F(OptionsTest, CountsBelowOneAreTakenAsOne) {
    const LimitRow rows[] = {
        {"[Options]\nCategoriesPerPage=0\nEachesSize=-3\n", 1, 1},
        {"[Options]\nCategoriesPerPage=-100\nEachesSize=0\n", 1, 1},
        {"[Options]\nCategoriesPerPage=1\nEachesSize=1\n", 1, 1},
        {"[Options]\nCategoriesPerPage=abc\nEachesSize=12x\n", 5, 60},
        {"[Options]\nCategoriesPerPage=\nEachesSize= \n", 5, 60},
    };
    for (const LimitRow& row : rows) {
        const TOptions options = Read(row.content);
        EXPECT_EQ(options.CategoriesPerPage, row.categoriesPerPage) << row.content;
        EXPECT_EQ(options.EachesSize, row.eachesSize) << row.content;
    }
}

// Only the first character counts, so "10" is true while "True" is false.
TEST_F(OptionsTest, BooleanIsTrueWhenItsFirstCharacterIsOne) {
    const struct {
        const char* value;
        bool expected;
    } rows[] = {{"1", true}, {"10", true}, {"0", false}, {"True", false}, {"yes", false}, {"", false}};
    for (const auto& row : rows)
        EXPECT_EQ(Read(QByteArray("[Options]\nStartMinimized=") + row.value + "\n").StartMinimized, row.expected)
            << row.value;
}

// These two keys use another format than StartMinimized: the word "true" in any letter case, with
// surrounding spaces ignored. Here "1" is false.
TEST_F(OptionsTest, ViewOptionsReadTrueOrFalse) {
    const struct {
        const char* value;
        bool expected;
    } rows[] = {{"True", true}, {"true", true}, {" TRUE ", true}, {"False", false},
                {"1", false},   {"yes", false}, {"", false}};
    for (const auto& row : rows) {
        const TOptions options =
            Read(QByteArray("[Options]\nDecimalComma=") + row.value + "\nKeepHistory=" + row.value + "\n");
        EXPECT_EQ(options.DecimalComma, row.expected) << row.value;
        EXPECT_EQ(options.KeepHistory, row.expected) << row.value;
    }
}

// The comparison is exact, so key order and both boolean formats matter to it.
TEST_F(OptionsTest, WrittenBackAllSevenKeys) {
    TOptions options = Read("[Options]\nCategoriesPerPage=0\nEachesSize=-3\n");
    options.KeepHistory = true;
    TQelIniFileStore store;
    Configure(store);
    // StartMinimized is written from the last argument: the options read above hold false, yet the
    // file gets 1.
    WriteOptions(store, options, true);
    EXPECT_EQ(FDir.ReadSettings().toStdString(),
              "[Options]\n"
              "CategoriesPerPage=1\n"
              "EachesSize=1\n"
              "CustomCategoriesFile=/opt/sumwright/SmwCustomUnits.Ini\n"
              "ScientificNotation=0.000################E+00\n"
              "StartMinimized=1\n"
              "DecimalComma=False\n"
              "KeepHistory=True\n");
}

}  // namespace
}  // namespace sw
