// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit categories panel without widgets: which notebook page and row a
// category's row goes to, the page names, the Next Page cycle, the row's
// geometry and texts, and what the custom units file's report looks like in
// the warning box. Category c sits on page c div perPage, at row c mod perPage.

#include "util/Geometry.h"

#include <string>
#include <string_view>

namespace sw {

// The combo of a row starts here; the label fills the space before it.
inline constexpr int kCategoryComboLeft = 103;
inline constexpr int kCategoryRowHeight = 20;
inline constexpr int kCategoryComboHeight = 19;
inline constexpr int kCategoryLabelLeft = 1;
inline constexpr int kCategoryLabelWidth = 99;
inline constexpr int kCategoryLabelHeight = 21;

// Pages needed for `categoryCount` rows; never fewer than one, since the
// first page exists from the start.
int CategoryPageCount(int categoryCount, int categoriesPerPage);
int PageOfCategory(int category, int categoriesPerPage);
int RowOfCategory(int category, int categoriesPerPage);
// "Cat0", "Cat1", ...
std::string CategoryPageName(int page);
// The page Next Page shows: the next one, or the first after the last.
int NextCategoryPage(int currentPage, int lastPageIndex);
// Next Page has something to do only with more than one page.
bool NextPageEnabled(int pageCount);

// "cbxCat0", "cbxCat1", ...
std::string CategoryComboName(int category);
// The category number after "cbxCat" in a combo's name; -1 when there is none.
int CategoryOfComboName(std::string_view name);

// Where a row's controls go on its page, `pageWidth` wide: the combo reaches
// the page's right edge and follows it when the page is resized.
struct TCategoryRowGeometry {
    TRect Label;
    TRect Combo;
};
TCategoryRowGeometry CategoryRowGeometry(int row, int pageWidth);

// "&Length" gives "&Length:".
std::string CategoryLabelText(std::string_view caption);
// "mm  (millimeters)"; a unit without a long name shows its symbol alone.
std::string UnitItemText(std::string_view symbol, std::string_view name);
// The unit a restored tag selects: the tag when it names a unit, else the first.
int UnitIndexOfTag(int tag, int unitCount);

// The custom units file named in the settings: an absolute path as it is, a
// relative one in the program's directory (which ends in "/").
std::string CustomUnitsPath(const std::string& setting, const std::string& programDirectory);
// The catalogue's report of rejected lines as the warning box shows it: line
// feeds only, and at most `maxLines` lines, the rest counted in a last line
// ("... and 12 more lines"), so that no report makes the box outgrow the screen.
std::string CustomUnitsReportText(std::string_view report, int maxLines);

}  // namespace sw
