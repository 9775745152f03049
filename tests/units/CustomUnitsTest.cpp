// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/UnitConversion.h"
#include "units/UnitErrors.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sw {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Checks how user-written unit files become categories of TQelUnitCategories, and how refused
// entries are reported. A test either loads a file through LoadCustomCategories, from the data
// directory or written to a private temporary one, or hands lines straight to AddCategory. It then
// compares the report and looks into the categories, which start at position 5 behind the five
// built-in ones. The loader adds its categories first and raises the report as an exception, so
// both can be checked after one call. The decimal separator is shared by the whole process, so the
// fixture sets it to a point around each test.
const std::string kData = SW_UNITS_TEST_DATA;

// The report of data/SmwCustomUnits.Ini, byte for byte.
const std::string kFixtureReport =
    "[&Speed]\r\n"
    "m/s:meters per second \tUnit symbols may contain only letters, numbers, and hyphens\r\n"
    "-kn:knots \tUnit symbols cannot begin with a hyphen\r\n"
    "mph : miles per hour \tUnit symbols may contain only letters, numbers, and hyphens\r\n"
    "[All bad]\r\n"
    ":nameless \tUnit symbols cannot be blank\r\n"
    "-x: \tUnit symbols cannot begin with a hyphen\r\n"
    "a b: \tUnit symbols may contain only letters, numbers, and hyphens\r\n"
    "m : meters \tUnit symbols may contain only letters, numbers, and hyphens\r\n"
    "[Cases]\r\n"
    "Kn: \t'2,5' is not a valid floating point value\r\n"
    "dot: \t'.' is not a valid floating point value\r\n"
    "e: \t'1E' is not a valid floating point value\r\n"
    "huge: \t'1E5000' is not a valid floating point value\r\n";

// Loads a custom units file and returns the report ("" when none is raised).
std::string LoadReport(TQelUnitCategories& units, const std::string& path) {
    // Only EQelUnitName counts as a report; another exception type leaves this function and fails
    // the test. The units loaded before the throw stay in the catalogue for the caller to examine.
    try {
        units.LoadCustomCategories(path);
    } catch (const EQelUnitName& e) {
        return e.Message();
    }
    return "";
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    // The explicit length writes NUL bytes too, which the binary test needs. The stream closes on
    // return, so the content is on disk before the loader opens it.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Restates the symbol rule apart from the code under test. The ranges are spelled out so that
// locale and bytes above 0x7F cannot pass as letters. A hyphen is fine after the first place:
// "a--" passes, "-x" does not.
bool IsValidSymbol(const std::string& symbol) {
    if (symbol.empty() || symbol.front() == '-') return false;
    for (char c : symbol) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

// GoogleTest builds a new fixture object for each test, so units starts with just the built-in
// categories every time.
class CustomUnits : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name plus process id keeps tests that run in parallel processes out of each other's
        // directories.
        dir_ = fs::temp_directory_path() / (std::string("sw_units_") + info->name() + "_" + std::to_string(::getpid()));
        // Process ids are reused, so a directory left by an aborted run could still be here.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Runs after a failed ASSERT too, so a test that switched to the comma does not pass it on
        // to the next one.
        SetDecimalSeparator('.');
        fs::remove_all(dir_);
    }
    fs::path dir_;
    TQelUnitCategories units;
};

TEST_F(CustomUnits, AMissingFileAddsNothingAndReportsNothing) {
    // SetUp left the directory empty, so this path does not exist.
    EXPECT_NO_THROW(units.LoadCustomCategories((dir_ / "SmwCustomUnits.Ini").string()));
    EXPECT_EQ(units.CategoryCount(), 5);
}

TEST_F(CustomUnits, TheReportOfTheFixtureIsExact) {
    EXPECT_EQ(LoadReport(units, kData + "/SmwCustomUnits.Ini"), kFixtureReport);
}

TEST_F(CustomUnits, TheReportOfTheSpeedExample) {
    EXPECT_EQ(LoadReport(units, kData + "/Speed.Ini"),
              "[Speed]\r\n-kn:knots \tUnit symbols cannot begin with a hyphen\r\n");
    ASSERT_EQ(units.CategoryCount(), 6);
    EXPECT_EQ(units.GetCategory(5).UnitCount(), 1);
}

TEST_F(CustomUnits, EverySectionWithEntriesBecomesACategoryAfterTheBuiltInOnes) {
    LoadReport(units, kData + "/SmwCustomUnits.Ini");
    // Five built-in categories plus four sections. The count is asserted because the loop below
    // reads positions 5 to 8.
    ASSERT_EQ(units.CategoryCount(), 9);
    const struct {
        const char* caption;
        Lines symbols;
    } expected[] = {
        {"&Speed", {"kn", "kmh", "crawl"}},
        {"All bad", {}},
        {"&Length", {"m", "cubit"}},
        {"Cases", {"b", "tiny-1"}},
    };
    for (int i = 0; i < 4; ++i) {
        const TQelUnitCategory& category = units.GetCategory(5 + i);
        EXPECT_EQ(category.Caption(), expected[i].caption);
        // Holds for "All bad" as well: the selected position is 0 even when there is no unit to
        // select.
        EXPECT_EQ(category.SelectedIndex(), 0);
        Lines symbols;
        for (int u = 0; u < category.UnitCount(); ++u) symbols.push_back(category.GetUnit(u).Symbol());
        EXPECT_EQ(symbols, expected[i].symbols) << expected[i].caption;
    }
}

TEST_F(CustomUnits, UnitsTakeTheirNamesAndFactorsFromTheEntries) {
    LoadReport(units, kData + "/SmwCustomUnits.Ini");
    const TQelUnitCategory& speed = units.GetCategory(5);
    EXPECT_EQ(speed.GetUnit("kn").Name(), "knots");
    // Compared without tolerance: the text must read as the same long double as the literal.
    EXPECT_EQ(speed.GetUnit("kn").Factor(), 0.514444L);
    EXPECT_EQ(speed.GetUnit("kmh").Factor(), 0.277777777777777778L);
    EXPECT_EQ(speed.GetUnit("crawl").Name(), "snail pace");
    EXPECT_EQ(speed.GetUnit("crawl").Factor(), 1.0L);
    // Nothing was selected explicitly, so the first accepted unit is the selected one.
    EXPECT_EQ(speed.SelectedSymbol(), "kn");
    EXPECT_EQ(units.GetCategory(7).GetUnit("cubit").Name(), "");
    EXPECT_EQ(units.GetCategory(8).GetUnit("tiny-1").Factor(), 0.001L);
}

TEST_F(CustomUnits, ACustomUnitShadowsTheBuiltInUnitOfTheSameSymbol) {
    LoadReport(units, kData + "/SmwCustomUnits.Ini");
    // The built-in category 0 also has "m", but the last category holding a symbol wins.
    EXPECT_EQ(units.CategoryIndexOf("m"), 7);
    // Compares addresses, so both lookups must return the same object and not an equal copy.
    EXPECT_EQ(&units.GetCategory("m"), &units.GetCategory(7));
    EXPECT_EQ(units.GetCategory("m").GetUnit("m").Name(), "my own meter");
    // Compared as text because 91.44 has no exact binary form.
    EXPECT_EQ(FloatToFullText(units.Convert("cubit", 1.0L)), "91.44");
    // A second "&Length" is a category of its own; the built-in one still converts.
    EXPECT_EQ(units.GetCategory(0).Caption(), "&Length");
    // The custom "&Length" holds only "m" and "cubit", so "km" is still found in category 0.
    EXPECT_EQ(units.Convert("km", 1.0L), 1000.0L);
    // Symbols differ by case: the custom "b" does not hide the built-in "B".
    EXPECT_EQ(units.CategoryIndexOf("b"), 8);
    EXPECT_EQ(units.CategoryIndexOf("B"), 4);
}

TEST_F(CustomUnits, KeysEqualWithoutCaseYieldOneUnit) {
    LoadReport(units, kData + "/SmwCustomUnits.Ini");
    const TQelUnitCategory& cases = units.GetCategory(8);
    EXPECT_EQ(cases.IndexOfUnit("b"), 0);
    // Keys are merged without regard to case, yet the lookup is exact, so only the spelling that
    // was kept can be found.
    EXPECT_EQ(cases.IndexOfUnit("B"), -1);
    EXPECT_EQ(cases.GetUnit("b").Factor(), 1.0L);
}

TEST_F(CustomUnits, AFileWithoutRejectedEntriesRaisesNothing) {
    EXPECT_NO_THROW(units.LoadCustomCategories(kData + "/AllFine.Ini"));
    ASSERT_EQ(units.CategoryCount(), 6);
    EXPECT_EQ(units.GetCategory(5).Caption(), "Money");
    EXPECT_EQ(units.Convert("USD", 1.0L), 0.92L);
}

TEST_F(CustomUnits, CrLfLineEndsReadAlike) {
    std::string text = ReadFile(kData + "/SmwCustomUnits.Ini");
    std::string crlf;
    for (char c : text) {
        // Puts a carriage return before each line feed. One that stayed on a line would end up in
        // its value, and "0.514444\r" is no number; the factor check below covers that.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    WriteFile(dir_ / "crlf.ini", crlf);
    EXPECT_EQ(LoadReport(units, (dir_ / "crlf.ini").string()), kFixtureReport);
    EXPECT_EQ(units.CategoryCount(), 9);
    EXPECT_EQ(units.GetCategory(5).GetUnit("kn").Factor(), 0.514444L);
}

TEST_F(CustomUnits, AddCategoryLeavesOnlyTheReportLinesInFileOrder) {
    // AddCategory uses the vector for input and output: accepted lines are removed, and each
    // refused one is replaced by its key, a tab and the reason. Nothing is raised here. "fast" is
    // not number-like, so kn2 gets factor 1 without a report, and so does "bare", which has no
    // equals sign.
    Lines lines = {"kn=0.514444", "-kn=1", "kn2:knots=fast", "m : meters=1", "bare", ":x=2"};
    const TQelUnitCategory& category = units.AddCategory("Speed", lines);
    EXPECT_EQ(lines, (Lines{"-kn: \tUnit symbols cannot begin with a hyphen",
                            "m : meters \tUnit symbols may contain only letters, numbers, and hyphens",
                            ":x \tUnit symbols cannot be blank"}));
    ASSERT_EQ(category.UnitCount(), 3);
    EXPECT_EQ(category.GetUnit(0).Symbol(), "kn");
    EXPECT_EQ(category.GetUnit(0).Name(), "");
    EXPECT_EQ(category.GetUnit(0).Factor(), 0.514444L);
    EXPECT_EQ(category.GetUnit(1).Factor(), 1.0L);
    EXPECT_EQ(category.GetUnit(2).Symbol(), "bare");
    EXPECT_EQ(category.GetUnit(2).Factor(), 1.0L);
    EXPECT_EQ(units.CategoryCount(), 6);
}

TEST_F(CustomUnits, AddCategoryKeepsTheCategoryWhenEveryLineIsRejected) {
    Lines lines = {"a/b=1"};
    const TQelUnitCategory& category = units.AddCategory("Bad", lines);
    EXPECT_EQ(category.UnitCount(), 0);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(units.CategoryCount(), 6);
}

TEST_F(CustomUnits, AddCategorySplitsAtTheFirstEqualsAndTheFirstColon) {
    Lines lines = {"a:b:c=2", "q=3=4"};
    const TQelUnitCategory& category = units.AddCategory("Splits", lines);
    // The key is "a:b:c"; its first colon ends the symbol, and the later one belongs to the name.
    EXPECT_EQ(category.GetUnit("a").Name(), "b:c");
    EXPECT_EQ(category.GetUnit("a").Factor(), 2.0L);
    // "3=4" fails the number test, so the factor is 1.
    EXPECT_EQ(category.GetUnit("q").Factor(), 1.0L);
    EXPECT_TRUE(lines.empty());
}

TEST_F(CustomUnits, FactorsAreReadWithTheRegionalSeparator) {
    SetDecimalSeparator(',');
    Lines lines = {"a=2,5", "b=0.5"};
    const TQelUnitCategory& category = units.AddCategory("Comma", lines);
    EXPECT_EQ(category.GetUnit("a").Factor(), 2.5L);
    // With a comma as separator, "0.5" looks like a number but is malformed, so it is reported and
    // does not fall back to 1.
    EXPECT_EQ(lines, (Lines{"b: \t'0.5' is not a valid floating point value"}));
}

TEST_F(CustomUnits, ASectionOfOnlyEmptyValuesAddsNoCategory) {
    // The loader drops entries whose value is empty or blank, so neither section has an entry
    // left. That differs from a section whose entries are refused, which still becomes an empty
    // category.
    WriteFile(dir_ / "e.ini", "[Nothing]\na=\nb =  \n\n[Lonely]\n; only a comment\n");
    EXPECT_EQ(LoadReport(units, (dir_ / "e.ini").string()), "");
    EXPECT_EQ(units.CategoryCount(), 5);
}

TEST_F(CustomUnits, RejectedEntriesDoNotStopTheSectionsAfterThem) {
    // The last line has no line end and must still be read. Section One becomes the empty category
    // 5, which puts "z" in category 6.
    WriteFile(dir_ / "r.ini", "[One]\n-a=1\n[Two]\nz=3");
    EXPECT_EQ(LoadReport(units, (dir_ / "r.ini").string()),
              "[One]\r\n-a: \tUnit symbols cannot begin with a hyphen\r\n");
    ASSERT_EQ(units.CategoryCount(), 7);
    EXPECT_EQ(units.CategoryIndexOf("z"), 6);
}

TEST_F(CustomUnits, AUnitOfFactorZeroIsRefusedAndCannotBecomeTheSelectedUnit) {
    // "-0E3" is a well-formed number with the value zero, so the test is on the value and not the
    // text. Had nil been accepted, it would be the first and therefore the selected unit, and
    // converting "km" would divide by its zero factor.
    WriteFile(dir_ / "z.ini", "[Zero]\nnil=0\nneg=-0E3\nm=1\nkm=1000\n");
    EXPECT_EQ(LoadReport(units, (dir_ / "z.ini").string()),
              "[Zero]\r\nnil: \tA unit's factor must be a finite number other than 0\r\n"
              "neg: \tA unit's factor must be a finite number other than 0\r\n");
    ASSERT_EQ(units.CategoryCount(), 6);
    EXPECT_EQ(units.GetCategory(5).UnitCount(), 2);
    EXPECT_EQ(units.GetCategory(5).SelectedSymbol(), "m");
    EXPECT_EQ(units.Convert("km", 2.0L), 2000.0L);
}

TEST_F(CustomUnits, AFifoInPlaceOfTheFileIsReportedWithoutBlocking) {
    const fs::path fifo = dir_ / "SmwCustomUnits.Ini";
    // Opening a FIFO for reading normally waits for a writer. None exists here, so a loader that
    // simply opened the path would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string report = LoadReport(units, fifo.string());
    EXPECT_NE(report.find("is not a regular file"), std::string::npos) << report;
    EXPECT_EQ(units.CategoryCount(), 5);
}

TEST_F(CustomUnits, AMillionLinesLoadAndReport) {
    std::string text;
    for (int section = 0; section < 1000; ++section) {
        text += "[Cat " + std::to_string(section) + "]\n";
        for (int entry = 0; entry < 1000; ++entry) {
            const std::string number = std::to_string(entry);
            // Entries 0, 100, ... 900 are refused, which makes 10 bad and 990 good ones in each
            // section.
            text += entry % 100 == 0 ? "bad/" + number + "=1\n" : "u" + number + ":unit=" + number + "\n";
        }
    }
    WriteFile(dir_ / "big.ini", text);
    const std::string report = LoadReport(units, (dir_ / "big.ini").string());
    EXPECT_EQ(units.CategoryCount(), 1005);
    EXPECT_EQ(units.GetCategory(1004).UnitCount(), 990);
    // All 1000 sections define u5; the last one is at position 5 + 999.
    EXPECT_EQ(units.CategoryIndexOf("u5"), 1004);
    // Entry 0 is refused, so u1 with factor 1 is the selected unit: 10 / 1 * 1 = 10.
    EXPECT_EQ(units.Convert("u10", 1.0L), 10.0L);
    const std::string head =
        "[Cat 0]\r\nbad/0: \tUnit symbols may contain only letters, numbers, and hyphens\r\n"
        "bad/100: \tUnit symbols may contain only letters, numbers, and hyphens\r\n";
    EXPECT_EQ(report.substr(0, head.size()), head);
    // One header line per section and ten refusals in each.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1000 + 10000);
}

TEST_F(CustomUnits, MegabyteLinesAndNoFinalLineEndLoad) {
    const std::string longSymbol(1 << 20, 'a');
    const std::string longBad(1 << 20, '/');
    // The line of x characters has no equals sign. The loader skips it, whereas AddCategory would
    // make a unit of it, so only the long symbol and "last" are counted below.
    WriteFile(dir_ / "wide.ini",
              "[Wide]\n" + longSymbol + ":long=2\n" + std::string(1 << 20, 'x') + "\n" + longBad + "=1\nlast=3");
    const std::string report = LoadReport(units, (dir_ / "wide.ini").string());
    EXPECT_EQ(report, "[Wide]\r\n" + longBad +
                          ": \tUnit symbols may contain only letters, "
                          "numbers, and hyphens\r\n");
    ASSERT_EQ(units.CategoryCount(), 6);
    EXPECT_EQ(units.GetCategory(5).UnitCount(), 2);
    EXPECT_EQ(units.CategoryIndexOf(longSymbol), 5);
    // The long symbol comes first and is selected with factor 2, so "last" converts as 3 / 2.
    EXPECT_EQ(units.Convert("last", 1.0L), 1.5L);
}

TEST_F(CustomUnits, BinaryContentLoadsOrReportsAndAddsOnlyValidSymbols) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    const char structural[] = {'\n', '\r', '[', ']', '=', ':', 'a', '1', '\0', ';'};
    std::string text;
    for (int i = 0; i < (2 << 20); ++i) {
        const unsigned roll = random();
        // About one byte in four is a character with meaning to the parser, so sections and
        // entries really form. The low bits make that choice and higher bits pick the byte.
        text += roll % 4 == 0 ? structural[(roll >> 8) % sizeof structural] : static_cast<char>((roll >> 8) & 0xFF);
    }
    WriteFile(dir_ / "binary.ini", text);
    LoadReport(units, (dir_ / "binary.ini").string());
    // Without an added category the loop below would check nothing.
    EXPECT_GT(units.CategoryCount(), 5);
    for (int c = 5; c < units.CategoryCount(); ++c) {
        const TQelUnitCategory& category = units.GetCategory(c);
        for (int u = 0; u < category.UnitCount(); ++u) {
            EXPECT_TRUE(IsValidSymbol(category.GetUnit(u).Symbol())) << category.GetUnit(u).Symbol();
        }
    }
}

}  // namespace
}  // namespace sw
