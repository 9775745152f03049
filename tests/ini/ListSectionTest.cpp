// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/ListSection.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace sw {
namespace {

using Lines = std::vector<std::string>;

// The unnamed namespace keeps this apart from the function of the same name in the other test.
IniFile FromText(std::string_view text) {
    IniFile ini;
    ini.SetText(text);
    return ini;
}

TEST(ListSection, CountReadsDecimalOrDollarHexadecimalAndAnythingElseAsZero) {
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {"3", 3},
        {" 12 ", 12},
        {"+4", 4},
        {"-2", -2},
        {"$1F", 31},
        {"-$10", -16},
        {"", 0},
        {"many", 0},
        {"3x", 0},
        {"0x10", 0},
        {"--1", 0},
        {"$", 0},
        {"2000000000", 2000000000},
        {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"-$80000000", INT_MIN},
    };
    // Numbers outside the int range stop at its nearest end instead of becoming zero. Hexadecimal
    // takes a sign before the dollar: "-$10" is -16, and "-$80000000" is exactly INT_MIN. The C
    // form "0x10" is not accepted.
    for (const auto& c : cases) EXPECT_EQ(ListCount(c.text), c.count) << c.text;
}

TEST(ListSection, ReadsTheItemsBelowCountInIndexOrder) {
    const struct {
        const char* name;
        const char* body;
        // No value means the caller keeps the list it has; an empty list is a real answer that
        // replaces it.
        std::optional<Lines> lines;
    } cases[] = {
        {"as written", "Count=2\nItem0=001 5\nItem1=002 a=7\n", Lines{"001 5", "002 a=7"}},
        {"items out of order", "Count=3\nItem2=c\nitem0=a\nITEM1=b\n", Lines{"a", "b", "c"}},
        {"count below the items", "Count=1\nItem0=a\nItem1=b\n", Lines{"a"}},
        {"missing items read as empty lines", "Count=4\nItem0=001 5\nItem2=003 9\n", Lines{"001 5", "", "003 9", ""}},
        {"no more empty lines than items", "Count=2000000000\nItem0=a\nItem5=b\n", Lines{"a", "", "", "b"}},
        {"huge count, one item", "Count=2000000000\nItem0=a\n", Lines{"a", ""}},
        {"huge count, no items", "Count=2000000000\n", Lines{}},
        {"huge count, last item", "Count=2000000000\nItem1999999999=z\n", Lines{"", "z"}},
        {"count beyond the int range", "Count=99999999999\nItem0=a\nItem1=b\n", Lines{"a", "b", "", ""}},
        {"keys that are no item", "Count=3\nItem00=x\nItem-1=y\nItem+1=y\nItemA=z\nItem0=a\n", Lines{"a", ""}},
        {"hexadecimal count", "Count=$2\nItem0=a\nItem1=b\n", Lines{"a", "b"}},
        {"count zero keeps the list", "Count=0\nItem0=a\n", std::nullopt},
        {"negative count keeps the list", "Count=-1\nItem0=a\n", std::nullopt},
        {"unreadable count keeps the list", "Count=many\nItem0=a\n", std::nullopt},
        {"no count keeps the list", "Item0=a\n", std::nullopt},
    };
    // Empty lines fill the gaps, but no more of them than there are items below Count, so a huge
    // Count cannot ask for a huge list. With Count 2000000000, Item0 and Item5 there are two
    // items: the gap of four shrinks to two, giving a, two empty lines and b. An index must be
    // plain digits without a leading zero, so Item00 is no item.
    for (const auto& c : cases) {
        const IniFile ini = FromText(std::string("[List]\n") + c.body);
        EXPECT_EQ(ReadListSection(ini, "list"), c.lines) << c.name;
    }
}

TEST(ListSection, MissingSectionKeepsTheList) {
    EXPECT_EQ(ReadListSection(FromText("[Other]\nCount=1\nItem0=a\n"), "List"), std::nullopt);
}

TEST(ListSection, WritingReplacesTheSectionAndAnEmptyListErasesIt) {
    const struct {
        const char* name;
        Lines lines;
        const char* text;
    } cases[] = {
        // The new section goes at the end, after a blank line, as any new section does.
        {"lines as they are",
         {"001 5  ", "", "a=b"},
         "[Keep]\nx=1\n\n[List]\nCount=3\nItem0=001 5  \nItem1=\nItem2=a=b\n"},
        {"empty list", {}, "[Keep]\nx=1\n"},
    };
    for (const auto& c : cases) {
        // Item7 and Other are leftovers that must disappear: the section is erased first and not
        // merely overwritten key by key.
        IniFile ini = FromText("[Keep]\nx=1\n[List]\nCount=9\nItem7=old\nOther=old\n");
        WriteListSection(ini, "List", c.lines);
        // Trailing blanks and the equals sign go into the file unchanged. An empty list writes no
        // Count=0; with the section gone, reading it gives no value.
        EXPECT_EQ(ini.Text(), c.text) << c.name;
    }
}

TEST(ListSection, WrittenListReadsBack) {
    IniFile ini;
    const Lines lines = {"one", "two", "three"};
    WriteListSection(ini, "List", lines);
    // Comparing with the optional also checks that there is a value, so a result of no list would
    // fail here.
    EXPECT_EQ(ReadListSection(ini, "List"), lines);
}

}  // namespace
}  // namespace sw
