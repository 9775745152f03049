// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history file: what comes back, what is left out, and damaged files.
#include "app/evaluation/HistoryFile.h"
#include "util/Exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

// Writes, reads and deletes history files in a scratch directory that the fixture makes for each
// test and removes afterwards. A test either lets WriteHistory produce the file or plants raw
// bytes with WriteBytes, then compares what ReadHistory returns for the two panes. Reading answers
// damage with empty panes or with the bad line left out, while a failing write or delete throws an
// Exception.
class HistoryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Test name and process id together keep tests that run at the same time in separate
        // directories.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        FDir =
            fs::temp_directory_path() / (std::string("sw_history_") + info->name() + "_" + std::to_string(::getpid()));
        // A directory left by an earlier run under the same process id would otherwise bring old
        // files into this test.
        fs::remove_all(FDir);
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }

    std::string Path() const { return (FDir / kHistoryFileName).string(); }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a following read.
    void WriteBytes(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
    std::string ReadBytes() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path FDir;
};

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(std::to_string(i) + "*2");
    return lines;
}

TEST_F(HistoryFileTest, LinesComeBackAsWrittenInTheirFormats) {
    // The first list is Results, the second Entries.
    const THistoryLines lines{{"10", "0,25", "$FF", "XLII", "45.9455668589129142'm^3/s^3'", "é = 1"},
                              {"2,5*4", "1/4", "255", "42", "5'km'+1'mi'", "ÿ"}};
    WriteHistory(Path(), lines);
    EXPECT_EQ(ReadHistory(Path()), lines);
    // The 27 bytes are 10 for the section line, 8 for Count=6 and 9 for Item0=10, each with its
    // newline.
    EXPECT_EQ(ReadBytes().substr(0, 27), "[Results]\nCount=6\nItem0=10\n");
}

TEST_F(HistoryFileTest, KeepsTheNewestThousandLinesOfEachPane) {
    WriteHistory(Path(), {Numbered(1005), Numbered(3)});
    const THistoryLines read = ReadHistory(Path());
    ASSERT_EQ(read.Results.size(), kKeptHistoryLines);
    // Of 1005 lines the first five go, so 5*2 is now the oldest and 1004*2 still the newest.
    EXPECT_EQ(read.Results.front(), "5*2");
    EXPECT_EQ(read.Results.back(), "1004*2");
    EXPECT_EQ(read.Entries, Numbered(3));
}

// The limit holds on reading too, whatever Count says: 1200 lines less the oldest 200 leaves
// Item200 in front.
TEST_F(HistoryFileTest, HandEditedFileKeepsOnlyTheNewestThousand) {
    std::string text = "[Entries]\nCount=1200\n";
    for (int i = 0; i < 1200; ++i) text += "Item" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    WriteBytes(text);
    const THistoryLines read = ReadHistory(Path());
    ASSERT_EQ(read.Entries.size(), kKeptHistoryLines);
    EXPECT_EQ(read.Entries.front(), "200");
    EXPECT_TRUE(read.Results.empty());
}

TEST_F(HistoryFileTest, LineTooLongForTheFileIsLeftOutNotCut) {
    // 2047 characters still fit and 2048 do not. The line after the dropped one must survive, in
    // its place.
    const std::string longest(2047, '1');
    WriteHistory(Path(), {{"1", std::string(2048, '9'), longest}, {}});
    EXPECT_EQ(ReadHistory(Path()).Results, (std::vector<std::string>{"1", longest}));
}

TEST_F(HistoryFileTest, DamagedOrMissingFileGivesEmptyPanes) {
    EXPECT_EQ(ReadHistory(Path()), THistoryLines{});
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20261215);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = char(random());
    const struct {
        const char* name;
        std::string content;
    } files[] = {
        {"random bytes", bytes},
        {"not UTF-8", "[Results]\nCount=1\nItem0=caf\xE9\n"},
        {"Count unreadable", "[Results]\nCount=many\nItem0=1\n"},
        {"no sections", "2*3\n6\n"},
    };
    for (const auto& file : files) {
        WriteBytes(file.content);
        EXPECT_EQ(ReadHistory(Path()), THistoryLines{}) << file.name;
    }
    fs::remove(Path());
    fs::create_directory(Path());  // a folder in the file's place
    EXPECT_EQ(ReadHistory(Path()), THistoryLines{});
}

TEST_F(HistoryFileTest, ALineThatIsNotUtf8IsLeftOutAlone) {
    std::string text = "[Entries]\nCount=2000\n";
    // Item1500 is the one bad line. The limit counts good lines: 1999 remain, the oldest 999 go,
    // and the first kept is 999. Index 500 is then 1499 and index 501 is 1501.
    for (int i = 0; i < 2000; ++i)
        text += "Item" + std::to_string(i) + "=" + (i == 1500 ? std::string("caf\xE9") : std::to_string(i)) + "\n";
    text += "[Results]\nCount=2\nItem0=\xFF\xFE\nItem1=42\n";
    WriteBytes(text);
    const THistoryLines read = ReadHistory(Path());
    ASSERT_EQ(read.Entries.size(), kKeptHistoryLines);
    EXPECT_EQ(read.Entries.front(), "999");
    EXPECT_EQ(read.Entries[500], "1499");
    EXPECT_EQ(read.Entries[501], "1501");
    EXPECT_EQ(read.Results, (std::vector<std::string>{"42"}));
}

TEST_F(HistoryFileTest, AFifoInPlaceOfTheFileIsRefusedWithoutBlocking) {
    // A plain open of a FIFO for reading waits until a writer appears, so a reader that did not
    // refuse it would hang here.
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    std::string refusal;
    EXPECT_EQ(ReadHistory(Path(), &refusal), THistoryLines{});
    EXPECT_NE(refusal.find("is not a regular file"), std::string::npos) << refusal;
    EXPECT_THROW(WriteHistory(Path(), {{"1"}, {}}), Exception);
    // The refused write must leave the FIFO itself in place, not put a regular file there.
    EXPECT_EQ(fs::symlink_status(Path()).type(), fs::file_type::fifo);
}

TEST_F(HistoryFileTest, DeleteRemovesTheFileAndToleratesNone) {
    WriteHistory(Path(), {{"1"}, {"1"}});
    DeleteHistory(Path());
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_NO_THROW(DeleteHistory(Path()));
}

TEST_F(HistoryFileTest, FailuresNameTheFile) {
    fs::create_directory(Path());
    // An empty folder could be removed like a file; the inner folder makes the delete fail as
    // well.
    fs::create_directory(Path() + "/inside");  // a folder that is not empty stays
    // The unary plus turns each lambda into a plain function pointer. Both then have one type,
    // which the braced list needs.
    for (const auto& action : {+[](const std::string& path) {
                                   WriteHistory(path, {{"1"}, {}});
                               },
                               +[](const std::string& path) { DeleteHistory(path); }}) {
        try {
            action(Path());
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message().find(Path()), std::string::npos) << error.Message();
        }
    }
}

}  // namespace
}  // namespace sw
