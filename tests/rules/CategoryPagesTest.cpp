// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit categories panel's rules: pages, rows, the Next Page cycle, the
// panel's minimum height, the row texts and the custom units file's report.
#include "app/categories/CategoryPages.h"
#include "app/window/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// Checks the arithmetic and texts of the unit categories panel by calling free functions, without
// a window. Page count, page and row of a category and minimum height all derive from the number
// of categories and how many fit on a page, and the row's pixel geometry follows from its row
// number and the panel's width. The remaining tests cover the conversions to and from text, with
// the results for names, tags, paths and reports that fall outside the normal case.
struct PagesRow {
    int categories, perPage;
    int pages;
    bool nextEnabled;
    int minHeight;
};

TEST(CategoryPagesTest, PagesNextPageAndMinimumHeight) {
    // The page count rounds up and is at least 1, even for no categories. The height is 20 for
    // each row of the fullest page plus 1: 3 categories at 5 per page need 3 * 20 + 1 = 61, and
    // 500 at 5 need only 101.
    const PagesRow rows[] = {
        {5, 5, 1, false, 101}, {5, 2, 3, true, 41},      {5, 1, 5, true, 21}, {6, 5, 2, true, 101},
        {3, 5, 1, false, 61},  {500, 5, 100, true, 101}, {0, 5, 1, false, 1},
    };
    for (const PagesRow& row : rows) {
        const std::string name = std::to_string(row.categories) + " at " + std::to_string(row.perPage);
        const int pages = CategoryPageCount(row.categories, row.perPage);
        EXPECT_EQ(pages, row.pages) << name;
        EXPECT_EQ(NextPageEnabled(pages), row.nextEnabled) << name;
        EXPECT_EQ(CategoriesMinHeight(row.categories, row.perPage), row.minHeight) << name;
    }
}

TEST(CategoryPagesTest, FiveCategoriesAtTwoPerPageFillThreePages) {
    // Page and row are the quotient and remainder by the page size: category 3 at two per page is
    // page 1, row 1.
    const std::vector<std::pair<int, int>> pageAndRow = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(PageOfCategory(c, 2), pageAndRow[c].first) << c;
        EXPECT_EQ(RowOfCategory(c, 2), pageAndRow[c].second) << c;
    }
}

TEST(CategoryPagesTest, NextPageCyclesCat0Cat1Cat2) {
    // The cycle takes the last page's index, not the count: three pages give 2.
    const int last = CategoryPageCount(5, 2) - 1;
    int page = 0;
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // The page advances before it is recorded, so the list starts at Cat1; after page 2 it
        // wraps to 0.
        page = NextCategoryPage(page, last);
        shown.push_back(CategoryPageName(page));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Cat1", "Cat2", "Cat0", "Cat1"}));
    EXPECT_EQ(NextCategoryPage(0, 0), 0) << "one page stays";
}

TEST(CategoryPagesTest, ComboNamesCarryTheCategoryNumber) {
    EXPECT_EQ(CategoryComboName(0), "cbxCat0");
    EXPECT_EQ(CategoryComboName(499), "cbxCat499");
    // The name must be the prefix followed by digits alone; anything else gives -1, as does a
    // number too large for an int.
    const std::pair<std::string, int> names[] = {
        {"cbxCat0", 0},   {"cbxCat12", 12}, {"cbxCat", -1},   {"cbxCatX", -1},
        {"cbxCat1a", -1}, {"cbxCat-1", -1}, {"edtInput", -1}, {"cbxCat99999999999", -1},
    };
    for (const auto& [name, category] : names) EXPECT_EQ(CategoryOfComboName(name), category) << name;
}

// Rows are 20 apart, so row 2 has its combo at 40 and its label one higher, at 39. The combo takes
// the width right of 103: 400 - 103 = 297. A panel of 50 would leave -53, which becomes 0.
TEST(CategoryPagesTest, RowGeometry) {
    const TCategoryRowGeometry first = CategoryRowGeometry(0, 400);
    EXPECT_EQ(first.Combo, (TRect{103, 0, 297, 19}));
    EXPECT_EQ(first.Label, (TRect{1, -1, 99, 21}));
    const TCategoryRowGeometry third = CategoryRowGeometry(2, 228);
    EXPECT_EQ(third.Combo, (TRect{103, 40, 125, 19}));
    EXPECT_EQ(third.Label, (TRect{1, 39, 99, 21}));
    EXPECT_EQ(CategoryRowGeometry(0, 50).Combo.Width, 0);
}

TEST(CategoryPagesTest, RowTexts) {
    EXPECT_EQ(CategoryLabelText("&Length"), "&Length:");
    EXPECT_EQ(UnitItemText("mm", "millimeters"), "mm  (millimeters)");
    // Without a description the blanks and parentheses go too.
    EXPECT_EQ(UnitItemText("kn", ""), "kn");
}

TEST(CategoryPagesTest, TagOutOfRangeSelectsTheFirstUnit) {
    // Each row is tag, number of units, expected index. With no units the result is still 0, so it
    // is no proof that a unit exists.
    const int rows[][3] = {{3, 12, 3}, {11, 12, 11}, {12, 12, 0}, {-1, 12, 0}, {0, 0, 0}, {7, 0, 0}};
    for (const auto& row : rows) EXPECT_EQ(UnitIndexOfTag(row[0], row[1]), row[2]) << row[0] << " of " << row[1];
}

TEST(CategoryPagesTest, CustomUnitsPathIsRelativeToTheProgram) {
    EXPECT_EQ(CustomUnitsPath("/etc/units.ini", "/opt/sw/"), "/etc/units.ini");
    EXPECT_EQ(CustomUnitsPath("units.ini", "/opt/sw/"), "/opt/sw/units.ini");
    EXPECT_EQ(CustomUnitsPath("sub/u.ini", "/opt/sw/"), "/opt/sw/sub/u.ini");
    // An empty path stays empty instead of turning into the program's folder.
    EXPECT_EQ(CustomUnitsPath("", "/opt/sw/"), "");
}

// Line ends become plain line feeds and the last one is dropped, while tabs stay. The line that
// counts the rest comes on top of the limit: four lines cut to 2 give three lines of text.
TEST(CategoryPagesTest, ReportTextIsCutToTheBox) {
    const std::string report = "[Speed]\r\n-kn:knots \tUnit symbols cannot begin with a hyphen\r\n";
    EXPECT_EQ(CustomUnitsReportText(report, 30), "[Speed]\n-kn:knots \tUnit symbols cannot begin with a hyphen");
    EXPECT_EQ(CustomUnitsReportText("a\r\nb\r\nc\r\nd\r\n", 2), "a\nb\n... and 2 more lines");
    EXPECT_EQ(CustomUnitsReportText("a\r\nb\r\nc\r\n", 2), "a\nb\n... and 1 more line");
    EXPECT_EQ(CustomUnitsReportText("", 2), "");
}

}  // namespace
}  // namespace sw
