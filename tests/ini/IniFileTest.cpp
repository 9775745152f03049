// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Exception.h"

#include "ini/IniFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/capability.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace sw {
namespace {

namespace fs = std::filesystem;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

// Root reads any file whatever its permissions say; for as long as this
// lives the thread reads files as any other user does. (Capabilities belong
// to the thread; the permitted set keeps them for the restore.)
class WithoutFileAccessOverride {
public:
    // Clears just the effective bits and leaves the permitted set alone, which is what lets the
    // destructor raise them again. Any early return leaves dropped_ false, so the destructor then
    // does nothing.
    WithoutFileAccessOverride() {
        if (::geteuid() != 0) return;
        // Version 3 of the interface spreads the capabilities over two 32-bit words, hence the
        // arrays of two. saved_ must be filled before lowered is copied from it.
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // The capability number picks the word and the bit: CAP_DAC_OVERRIDE is 1 and
        // CAP_DAC_READ_SEARCH is 2, so bits 1 and 2 of word 0 are cleared. Both must go, since
        // either one lets root read a file with no permission bits.
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        dropped_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutFileAccessOverride() {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
    }
    // True for an ordinary user, who has nothing to drop, and for root once the drop worked. A
    // test must check this before it expects a permission error.
    bool Holds() const { return ::geteuid() != 0 || dropped_; }
    // A copy would carry dropped_ along and restore the capabilities when it died, while the first
    // object still stood.
    WithoutFileAccessOverride(const WithoutFileAccessOverride&) = delete;
    WithoutFileAccessOverride& operator=(const WithoutFileAccessOverride&) = delete;

private:
    // The 0 is the process id field, which for these calls means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool dropped_ = false;
};

// Parses text with no path behind it, so the reading and writing tests need no disk.
IniFile FromText(std::string_view text) {
    IniFile ini;
    ini.SetText(text);
    return ini;
}

// Binary mode keeps every byte, so line ends can be compared exactly. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream closes on return, so the text is on disk before the
// caller opens the path.
void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Gives each test an empty directory of its own. Tests rely on that when they count directory
// entries to show that a save left no temporary file behind.
class IniFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name keeps tests apart, and the process id keeps apart two runs of the same
        // test at the same time.
        dir_ = fs::temp_directory_path() / (std::string("sw_ini_") + info->name() + "_" + std::to_string(::getpid()));
        // An earlier run that died before TearDown may have left a directory under the same name.
        // Removing one that does not exist is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST(IniFileRead, SectionsAndKeysMatchWithoutCaseAndKeysAndValuesAreTrimmed) {
    const IniFile ini = FromText("[Options]\n  CategoriesPerPage  =  7 \t\nName=a=b=c\n");
    EXPECT_EQ(ini.ReadString("options", "categoriesperpage", "x"), "7");
    // The key asked for is trimmed too, not just the key in the file.
    EXPECT_EQ(ini.ReadString("OPTIONS", " CATEGORIESPERPAGE ", "x"), "7");
    // The line is split at its first equals sign, and the others belong to the value.
    EXPECT_EQ(ini.ReadString("Options", "Name", "x"), "a=b=c");
    EXPECT_EQ(ini.ReadString("Options", "Missing", "fallback"), "fallback");
    EXPECT_EQ(ini.ReadString("Nowhere", "Name", "fallback"), "fallback");
    EXPECT_TRUE(ini.SectionExists("oPtIoNs"));
    EXPECT_TRUE(ini.ValueExists("options", "NAME"));
    // A key has to match over its whole length; a prefix of "Name" finds nothing.
    EXPECT_FALSE(ini.ValueExists("options", "Nam"));
}

TEST(IniFileRead, CaseFoldingIsAsciiOnly) {
    const IniFile ini = FromText("[S]\n\xC4x=1\n");
    // 0xC4 and 0xE4 are the upper and lower case of one letter in Latin-1. Just the ASCII x folds
    // here; bytes from 0x80 up must match exactly, so no code page is assumed.
    EXPECT_TRUE(ini.ValueExists("s", "\xC4X"));
    EXPECT_FALSE(ini.ValueExists("s", "\xE4x"));
}

TEST(IniFileRead, CrLfLfAndAMissingFinalLineEndAllRead) {
    const IniFile ini = FromText("[A]\r\nx=1\r\n[B]\ny=2\n[C]\r\nz=3");
    EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
    EXPECT_EQ(ini.ReadString("B", "y", ""), "2");
    EXPECT_EQ(ini.ReadString("C", "z", ""), "3");
    EXPECT_EQ(ini.ReadSections(), (Names{"A", "B", "C"}));
}

TEST(IniFileRead, StrayCrsBeforeALineEndGoWithItSoTheTextIsStable) {
    // Covers a plain line, an unclosed header, a header and an entry, the last of them ending in
    // CRs with no LF at all.
    IniFile ini = FromText("t\r\r\r\n[AY\r\r\n[S]\r\r\nk=v\r\r");
    EXPECT_EQ(ini.ReadString("S", "k", ""), "v");
    EXPECT_EQ(ini.Text(), "t\n[AY\n[S]\nk=v\n");
    const IniFile reread = FromText(ini.Text());
    // Loading the text that was produced must change nothing more, or a file would alter a little
    // with every load and save.
    EXPECT_EQ(reread.Text(), ini.Text());
}

TEST(IniFileRead, AValueReadsBackToAtMost2047Characters) {
    const std::string longValue(5000, 'v');
    // One value is far over the limit and one is exactly on it, so a limit that is off by one
    // shows up.
    IniFile ini = FromText("[S]\nk=" + longValue + "\nexact=" + std::string(2047, 'e') + "\n");
    EXPECT_EQ(ini.ReadString("S", "k", ""), std::string(2047, 'v'));
    EXPECT_EQ(ini.ReadString("S", "exact", "").size(), 2047u);
    EXPECT_EQ(ini.ReadSectionValues("S").front().second, std::string(2047, 'v'));
    // The file keeps the whole value.
    EXPECT_NE(ini.Text().find(longValue), std::string::npos);
}

TEST(IniFileRead, CommentsLinesWithoutEqualsAndEmptyKeysAreNoEntries) {
    const IniFile ini = FromText("[S]\n; a=1\n  # b=2\njust words\n=5\n  = 6\nc=3\nd=\n");
    // "d=" is an entry with an empty value, while "=5" and "  = 6" have no key and are dropped.
    // Indenting a comment does not turn it into an entry.
    EXPECT_EQ(ini.ReadSectionValues("S"), (Pairs{{"c", "3"}, {"d", ""}}));
    EXPECT_FALSE(ini.ValueExists("S", "; a"));
    EXPECT_FALSE(ini.ValueExists("S", "just words"));
}

TEST(IniFileRead, SectionHeadersTakeTheTextUpToTheLastBracketTrimmed) {
    const IniFile ini = FromText("[ Speed ]\na=1\n[a]b] junk\nb=2\n[open\nc=3\n");
    // In "[a]b] junk" the last bracket comes after the b, so the name is "a]b" and the rest of the
    // line is ignored.
    EXPECT_EQ(ini.ReadSections(), (Names{"Speed", "a]b"}));
    EXPECT_EQ(ini.ReadString("speed", "a", ""), "1");
    // "[open" has no "]": no header, so its lines stay in the section before.
    EXPECT_EQ(ini.ReadSectionValues("a]b"), (Pairs{{"b", "2"}, {"c", "3"}}));
}

TEST(IniFileRead, LinesBeforeTheFirstSectionBelongToNone) {
    const IniFile ini = FromText("x=1\n[S]\ny=2\n");
    EXPECT_EQ(ini.ReadSections(), (Names{"S"}));
    // An empty section name is no way to reach the lines above the first header.
    EXPECT_FALSE(ini.ValueExists("", "x"));
    EXPECT_EQ(ini.ReadSection("S"), (Names{"y"}));
}

TEST(IniFileRead, TheFirstOccurrenceOfARepeatedKeyWinsInSpellingAndValue) {
    const IniFile ini = FromText("[S]\nb=first\nx=0\nB=second\nb=third\n");
    EXPECT_EQ(ini.ReadString("S", "B", ""), "first");
    // The repeated key is listed once, at the place and in the spelling of its first line, so b
    // comes before x.
    EXPECT_EQ(ini.ReadSection("S"), (Names{"b", "x"}));
    EXPECT_EQ(ini.ReadSectionValues("S"), (Pairs{{"b", "first"}, {"x", "0"}}));
}

TEST(IniFileRead, OnlyTheFirstSectionOfARepeatedNameIsRead) {
    const IniFile ini = FromText("[Dup]\na=1\n[Other]\n[DUP]\na=2\nb=3\n");
    EXPECT_EQ(ini.ReadSections(), (Names{"Dup", "Other"}));
    EXPECT_EQ(ini.ReadString("dup", "a", ""), "1");
    // Sections with the same name are not merged: b stands just in the second one and is not
    // found.
    EXPECT_FALSE(ini.ValueExists("dup", "b"));
    EXPECT_EQ(ini.ReadSectionValues("Dup"), (Pairs{{"a", "1"}}));
}

TEST(IniFileRead, IntegersReadAsDecimalOrTheFallback) {
    // The values cover both edges of the int range: b is the smallest int and is accepted, c is
    // one above the largest and gives the fallback. Trailing letters, a plus sign and a dollar
    // sign give it too, whereas blanks around -7 are trimmed first.
    const IniFile ini = FromText("[S]\na=42\nb=-2147483648\nc=2147483648\nd=12x\ne=\nf=+5\ng= -7 \nh=$1F\n");
    EXPECT_EQ(ini.ReadInteger("S", "a", 9), 42);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // have type int.
    EXPECT_EQ(ini.ReadInteger("S", "b", 9), -2147483647 - 1);
    EXPECT_EQ(ini.ReadInteger("S", "c", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "d", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "e", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "f", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "g", 9), -7);
    EXPECT_EQ(ini.ReadInteger("S", "h", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "missing", 9), 9);
}

TEST(IniFileRead, BooleansAreTrueWhenTheFirstCharacterIsOne) {
    const IniFile ini = FromText("[S]\na=1\nb=10\nc=0\nd=True\ne=\n");
    EXPECT_TRUE(ini.ReadBool("S", "a", false));
    EXPECT_TRUE(ini.ReadBool("S", "b", false));
    EXPECT_FALSE(ini.ReadBool("S", "c", true));
    EXPECT_FALSE(ini.ReadBool("S", "d", true));
    // An empty value is still present, so it reads as false; the fallback is for a missing key.
    EXPECT_FALSE(ini.ReadBool("S", "e", true));
    EXPECT_TRUE(ini.ReadBool("S", "missing", true));
    EXPECT_FALSE(ini.ReadBool("S", "missing", false));
}

TEST(IniFileWrite, AWrittenKeyReplacesTheFirstOccurrenceInPlaceKeepingItsSpelling) {
    IniFile ini = FromText("; head\n[Options]\n  Size = 5\n; note\nOther=x\nsize=6\n");
    ini.WriteString("OPTIONS", "SIZE", "7");
    // The whole line is rebuilt as key, equals sign and value, so the indent and the blanks around
    // the sign go. The later "size=6" stays, hidden behind the first occurrence.
    EXPECT_EQ(ini.Text(), "; head\n[Options]\nSize=7\n; note\nOther=x\nsize=6\n");
    EXPECT_EQ(ini.ReadString("options", "size", ""), "7");
}

TEST(IniFileWrite, ANewKeyGoesAtTheEndOfItsSectionBeforeItsTrailingBlankLines) {
    IniFile ini = FromText("[A]\nx=1\n\n\n[B]\ny=2\n");
    ini.WriteString("a", "New", "v");
    ini.WriteInteger("B", "Count", -3);
    ini.WriteBool("B", "On", true);
    ini.WriteBool("B", "Off", false);
    // New follows x=1, and the two blank lines still separate the sections. Booleans are stored as
    // 1 and 0, which matches how ReadBool looks at the first character.
    EXPECT_EQ(ini.Text(), "[A]\nx=1\nNew=v\n\n\n[B]\ny=2\nCount=-3\nOn=1\nOff=0\n");
}

TEST(IniFileWrite, ANewSectionGoesAtTheEndOfTheFileAfterABlankLine) {
    IniFile ini = FromText("[A]\r\nx=1");
    ini.WriteString(" New ", "k", "v");
    // The section name is trimmed before it is written, and the unfinished last line gets its line
    // end first. An empty file gets no leading blank line, as the second half shows.
    EXPECT_EQ(ini.Text(), "[A]\nx=1\n\n[New]\nk=v\n");
    IniFile empty;
    empty.WriteString("S", "k", "v");
    EXPECT_EQ(empty.Text(), "[S]\nk=v\n");
}

TEST(IniFileWrite, WritingToARepeatedSectionChangesOnlyTheFirst) {
    IniFile ini = FromText("[D]\na=1\n[d]\na=2\n");
    ini.WriteString("D", "a", "9");
    // The new key also goes into the first section, since a key put in the second could not be
    // read back.
    ini.WriteString("D", "b", "8");
    EXPECT_EQ(ini.Text(), "[D]\na=9\nb=8\n[d]\na=2\n");
}

TEST(IniFileWrite, EraseSectionRemovesEverySectionOfThatName) {
    IniFile ini = FromText("top=1\n[L.Items]\nCount=2\n[Keep]\nk=1\n[l.items]\nItem0=old\n");
    // Reading sees just the first section of a name. If erasing stopped there, the old Item0 in
    // the second would come to light.
    ini.EraseSection("L.ITEMS");
    EXPECT_FALSE(ini.SectionExists("L.Items"));
    EXPECT_EQ(ini.ReadSections(), (Names{"Keep"}));
    EXPECT_EQ(ini.Text(), "top=1\n[Keep]\nk=1\n");
    ini.EraseSection("Nowhere");
    EXPECT_EQ(ini.Text(), "top=1\n[Keep]\nk=1\n");
}

TEST(IniFileWrite, DeleteKeyRemovesEveryOccurrenceInTheSection) {
    IniFile ini = FromText("[S]\nk=1\nj=2\nK=3\n[T]\nk=4\n");
    // K=3 has to go along with k=1, or it would become the first occurrence and the key would
    // still exist. The k in [T] is outside the section and stays.
    ini.DeleteKey("s", "K");
    EXPECT_FALSE(ini.ValueExists("S", "k"));
    EXPECT_EQ(ini.Text(), "[S]\nj=2\n[T]\nk=4\n");
    ini.WriteString("S", "k", "5");
    EXPECT_EQ(ini.Text(), "[S]\nj=2\nk=5\n[T]\nk=4\n");
    ini.DeleteKey("S", "missing");
    ini.DeleteKey("Missing", "k");
    EXPECT_EQ(ini.Text(), "[S]\nj=2\nk=5\n[T]\nk=4\n");
}

TEST(IniFileWrite, ValuesKeepEqualsSignsAndLoseLineBreaks) {
    IniFile ini;
    ini.WriteString("V", "Item0", "a=5");
    ini.WriteString("V", "Item1", "one\r\ntwo\n[Injected]");
    EXPECT_EQ(ini.ReadString("V", "Item0", ""), "a=5");
    // CR and LF each become one space, so "\r\n" leaves two. Without this, "[Injected]" would
    // start a line and be read as a header.
    EXPECT_EQ(ini.ReadString("V", "Item1", ""), "one  two [Injected]");
    EXPECT_EQ(ini.ReadSections(), (Names{"V"}));
}

TEST(IniFileWrite, KeysThatCouldNotBeReadBackAreRefused) {
    IniFile ini;
    // Each of these would come back as something else: no key at all, a key cut at the equals
    // sign, two lines, a section header or a comment.
    for (const char* key : {"", "  ", "a=b", "a\nb", "[x]", ";c", "#c"}) {
        EXPECT_THROW(ini.WriteString("S", key, "v"), Exception) << key;
    }
    EXPECT_THROW(ini.WriteString("S\nT", "k", "v"), Exception);
    // The check comes before any change, so a refused write does not even leave an empty [S]
    // behind.
    EXPECT_EQ(ini.Text(), "");
}

TEST(IniFileWrite, AnEmptyValueIsWrittenAndReadsAsEmpty) {
    IniFile ini;
    ini.WriteString("MainFormControls", "edtInput.Text", "");
    // An empty value must count as present, so that a cleared field is told apart from one that
    // was not saved.
    EXPECT_TRUE(ini.ValueExists("MainFormControls", "edtInput.Text"));
    EXPECT_EQ(ini.ReadString("MainFormControls", "edtInput.Text", "x"), "");
}

TEST_F(IniFileOnDisk, AMissingFileStartsEmptyAndIsCreatedBySave) {
    const fs::path path = dir_ / "Sumwright.INI";
    IniFile ini(path.string());
    EXPECT_EQ(ini.Path(), path.string());
    EXPECT_TRUE(ini.ReadSections().empty());
    ini.WriteInteger("Options", "CategoriesPerPage", 5);
    ini.Save();
    EXPECT_EQ(ReadFile(path), "[Options]\nCategoriesPerPage=5\n");
    // The one entry is the saved file itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IniFileOnDisk, SaveKeepsUntouchedLinesAndReloadReadsTheFileAnew) {
    const fs::path path = dir_ / "a.ini";
    WriteFile(path, "; comment\r\n[S]\r\nodd line\r\nk = 1\r\n");
    IniFile ini(path.string());
    ini.WriteString("S", "k", "2");
    ini.Save();
    // The odd line and the comment survive, but a save writes LF throughout, even where the file
    // had CR LF.
    EXPECT_EQ(ReadFile(path), "; comment\n[S]\nodd line\nk=2\n");
    WriteFile(path, "[S]\nk=3\n");
    // Reads come from the text held in memory, so a change made on disk stays unseen until Reload.
    EXPECT_EQ(ini.ReadString("S", "k", ""), "2");
    ini.Reload();
    EXPECT_EQ(ini.ReadString("S", "k", ""), "3");
}

TEST_F(IniFileOnDisk, SaveKeepsTheFilesPermissionsAndWritesThroughASymbolicLink) {
    const fs::path real = dir_ / "real.ini";
    const fs::path link = dir_ / "link.ini";
    WriteFile(real, "[S]\nk=1\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, link);
    IniFile ini(link.string());
    ini.WriteString("S", "k", "2");
    ini.Save();
    // The save has to work on the file the link leads to; replacing the path itself would turn the
    // link into a regular file and leave real.ini old.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(real), "[S]\nk=2\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(IniFileOnDisk, ASaveIntoAMissingDirectoryRaisesAnErrorNamingTheFile) {
    const std::string path = (dir_ / "no" / "such" / "dir" / "x.ini").string();
    IniFile ini(path);
    ini.WriteString("S", "k", "v");
    try {
        ini.Save();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
    }
}

// A file size limit makes the write fail part-way, as a full disk would.
TEST_F(IniFileOnDisk, AFailedSaveLeavesTheOldFileIntactAndNoTemporaryFile) {
    const fs::path path = dir_ / "keep.ini";
    const std::string old = "[S]\nk=old\n";
    WriteFile(path, old);
    IniFile ini(path.string());
    // The value alone is 100000 bytes, well over the 4096 byte limit set below, so the write
    // cannot complete.
    ini.WriteString("S", "big", std::string(100000, 'x'));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Lowers just the soft limit. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4096;
    // By default this signal ends the process. When it is ignored, the write returns an error that
    // Save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The message is kept and checked after the limit is lifted, so that the test's own output is
    // not cut off by it. If nothing is thrown it stays empty, and the search for the path fails
    // the test.
    std::string message;
    try {
        ini.Save();
    } catch (const Exception& e) {
        message = e.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IniFileOnDisk, ADirectoryOrAnUnreadablePathLoadsAsNoText) {
    IniFile directory(dir_.string());
    EXPECT_TRUE(directory.ReadSections().empty());
    // This device delivers bytes without end, so a loader that read until end of file would not
    // come back.
    IniFile device("/dev/zero");
    EXPECT_TRUE(device.ReadSections().empty());
    IniFile unnamed;
    EXPECT_TRUE(unnamed.ReadSections().empty());
}

// A settings file the user may not read (left by another account, say)
// would otherwise read as empty and be replaced by defaults at the next save.
TEST_F(IniFileOnDisk, AFileThatCannotBeReadIsSaidWhyAndNeverReplaced) {
    const fs::path path = dir_ / "Sumwright.INI";
    const std::string kept = "[Options]\nEachesSize=3\n";
    WriteFile(path, kept);
    fs::permissions(path, fs::perms::none);
    {
        const WithoutFileAccessOverride asAUser;
        // On failure this leaves the test at once; the destructor of asAUser still runs.
        ASSERT_TRUE(asAUser.Holds()) << "cannot give up root's right to read any file";
        IniFile ini(path.string());
        EXPECT_TRUE(ini.ReadSections().empty());
        const std::string why =
            "Cannot read the file '" + path.string() + "': Permission denied; it is not written over";
        // The reason is known as soon as the file is loaded, so a caller can report it before any
        // save. Save then throws the same words.
        EXPECT_EQ(ini.Refusal(), why);
        ini.WriteString("Options", "EachesSize", "60");
        try {
            ini.Save();
            FAIL() << "saved over the unreadable file";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), why);
        }
    }
    // The capabilities are back here. Unchanged permissions show that the refused save did not
    // touch the file; they are then opened up so that its text can be compared.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::none);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(path), kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    // Once readable again it is read, and saved as usual.
    IniFile readable(path.string());
    EXPECT_TRUE(readable.Refusal().empty());
    EXPECT_EQ(readable.ReadInteger("Options", "EachesSize", 0), 3);
    readable.WriteString("Options", "EachesSize", "60");
    readable.Save();
    EXPECT_EQ(ReadFile(path), "[Options]\nEachesSize=60\n");
}

// A FIFO would block an open for reading until a writer comes; it is refused
// without being opened, and a save never replaces it or writes through a
// link that does not end at a regular file.
TEST_F(IniFileOnDisk, OnlyRegularFilesAreReadOrReplaced) {
    const fs::path fifo = dir_ / "fifo.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path toFifo = dir_ / "to-fifo.ini";
    fs::create_symlink(fifo, toFifo);
    const fs::path dangling = dir_ / "dangling.ini";
    // This link points at a name that does not exist, so there is nothing to read, yet a save has
    // no regular file to end at.
    fs::create_symlink(dir_ / "nothing-here", dangling);
    const fs::path folder = dir_ / "folder.ini";
    fs::create_directory(folder);

    for (const fs::path& path : {fifo, toFifo, dangling, folder}) {
        SCOPED_TRACE(path.filename().string());
        IniFile ini(path.string());
        EXPECT_TRUE(ini.ReadSections().empty());
        // The dangling link loads like a missing file, with no refusal. The other three are
        // refused at load, and all four are refused by Save.
        EXPECT_EQ(ini.Refusal().empty(), path == dangling) << ini.Refusal();
        ini.WriteString("S", "k", "v");
        try {
            ini.Save();
            FAIL() << "saved";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find("is not a regular file"), std::string::npos) << e.Message();
        }
    }
    // symlink_status looks at the entry itself and does not follow links.
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(toFifo));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(dir_ / "nothing-here"));
    EXPECT_TRUE(fs::is_directory(folder));
    // A path with nothing there at all is no refusal, or a first save could not create the file.
    IniFile regular((dir_ / "fine.ini").string());
    EXPECT_TRUE(regular.Refusal().empty());
}

TEST_F(IniFileOnDisk, ASaveRemovesTemporaryFilesLeftByAKilledSave) {
    const fs::path path = dir_ / "Sumwright.INI";
    // A process id that no process has: above the kernel's largest.
    const fs::path stale = dir_ / "Sumwright.INI.tmp999999999-0";
    // This process is alive, but a file with its own id is removed all the same.
    const fs::path own = dir_ / ("Sumwright.INI.tmp" + std::to_string(::getpid()) + "-3");
    // The parent process is still running, so its file may belong to a save in progress and has to
    // stay.
    const fs::path running = dir_ / ("Sumwright.INI.tmp" + std::to_string(::getppid()) + "-0");
    const fs::path otherName = dir_ / "Other.INI.tmp999999999-0";
    // The name must match to its end: with ".bak" added it is no temporary file of a save, though
    // the process id is dead.
    const fs::path notOurs = dir_ / "Sumwright.INI.tmp999999999-0.bak";
    for (const fs::path& file : {stale, own, running, otherName, notOurs}) WriteFile(file, "[S]\nk=half");
    IniFile ini(path.string());
    ini.WriteString("S", "k", "v");
    ini.Save();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(own));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(otherName));
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_EQ(ReadFile(path), "[S]\nk=v\n");
}

TEST(IniFileRobustness, BinaryBytesAndNulBytesLoadAndKeepThemInValues) {
    static const char kHead[] = "[B\0in]\nk\0ey=v\0al\xFF\n\xFE\xFF\x01\x02\n[S]\nx=\x80\x90\n";
    // The length is given because the text holds NUL bytes, at which a string built from the
    // pointer alone would stop. The minus one leaves out the closing NUL.
    std::string text(kHead, sizeof kHead - 1);
    // These bytes include a line feed and an equals sign, so they split into lines of their own.
    // They come after x, whose value must not change, and [T] must still be found behind them.
    for (int c = 0; c < 256; ++c) text.push_back(static_cast<char>(c));
    text += "\n[T]\ny=1";
    const IniFile ini = FromText(text);
    EXPECT_EQ(ini.ReadString(std::string("b\0IN", 4), std::string("K\0EY", 4), ""), std::string("v\0al\xFF", 5));
    EXPECT_EQ(ini.ReadString("S", "x", ""), "\x80\x90");
    EXPECT_EQ(ini.ReadString("T", "y", ""), "1");
}

TEST(IniFileRobustness, AMillionLinesAndAMegabyteLineLoad) {
    std::string text = "[Big]\n";
    for (int i = 0; i < 1000000; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    text += "[Wide]\nline=" + std::string(1 << 20, 'w');
    const IniFile ini = FromText(text);
    EXPECT_EQ(ini.ReadString("Big", "k999999", ""), "999999");
    // The line is 1048576 characters long and loads whole, but its value is cut to the limit on
    // reading.
    EXPECT_EQ(ini.ReadString("wide", "line", "").size(), IniFile::kMaxValueLength);
    EXPECT_EQ(ini.ReadSection("Big").size(), 1000000u);
}

TEST(IniFileRobustness, ManyKeysAndManyRepeatsStayLinear) {
    IniFile ini;
    for (int i = 0; i < 100000; ++i) ini.WriteString("List.Items", "Item" + std::to_string(i), "v");
    // The second round finds each key again and replaces it. If every write searched the section
    // from the top, the two rounds would take billions of steps.
    for (int i = 0; i < 100000; ++i) ini.WriteString("List.Items", "Item" + std::to_string(i), "w");
    const Pairs values = ini.ReadSectionValues("List.Items");
    ASSERT_EQ(values.size(), 100000u);
    EXPECT_EQ(values.back(), (Pairs::value_type{"Item99999", "w"}));

    std::string repeats = "[R]\n";
    // Each repeat is followed by another [r], so the first section holds just "same=0" and the
    // remaining values lie in repeated sections that are not read.
    for (int i = 0; i < 100000; ++i) repeats += "same=" + std::to_string(i) + "\n[r]\n";
    const IniFile repeated = FromText(repeats);
    EXPECT_EQ(repeated.ReadSectionValues("R"), (Pairs{{"same", "0"}}));
    EXPECT_EQ(repeated.ReadSections(), (Names{"R"}));
}

}  // namespace
}  // namespace sw
