// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/categories/CategoryPages.h"

#include <algorithm>
#include <charconv>

namespace sw {
namespace {

// Computes places, names and texts for the category rows from the arguments alone, with no state
// kept between calls. CategoryComboName and CategoryOfComboName are a pair: the panel finds a
// combo's category by reading back the name it was given, so the two must change together.
constexpr std::string_view kComboPrefix = "cbxCat";

}  // namespace

int CategoryPageCount(int categoryCount, int categoriesPerPage) {
    if (categoryCount <= 0) return 1;
    // The last category's page plus one: at 10 to a page, 20 categories give 19 / 10 + 1 = 2 and
    // 21 give 3.
    return PageOfCategory(categoryCount - 1, categoriesPerPage) + 1;
}

// The lower bound of 1 avoids a division by zero; RowOfCategory has the same bound, so that page
// and row agree.
int PageOfCategory(int category, int categoriesPerPage) { return category / std::max(categoriesPerPage, 1); }

int RowOfCategory(int category, int categoriesPerPage) { return category % std::max(categoriesPerPage, 1); }

std::string CategoryPageName(int page) { return "Cat" + std::to_string(page); }

int NextCategoryPage(int currentPage, int lastPageIndex) { return currentPage >= lastPageIndex ? 0 : currentPage + 1; }

bool NextPageEnabled(int pageCount) { return pageCount > 1; }

std::string CategoryComboName(int category) { return std::string(kComboPrefix) + std::to_string(category); }

int CategoryOfComboName(std::string_view name) {
    if (name.substr(0, kComboPrefix.size()) != kComboPrefix) return -1;
    const std::string_view digits = name.substr(kComboPrefix.size());
    int category = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), category);
    // Everything after the prefix must be a number: "cbxCat12" gives 12, while "cbxCat",
    // "cbxCat1x", "cbxCat-1" and a number too large for int give -1.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || category < 0) return -1;
    return category;
}

TCategoryRowGeometry CategoryRowGeometry(int row, int pageWidth) {
    const int top = row * kCategoryRowHeight;
    TCategoryRowGeometry geometry;
    geometry.Combo = {kCategoryComboLeft, top, std::max(pageWidth - kCategoryComboLeft, 0), kCategoryComboHeight};
    // One pixel above the combo and two taller, so both share a centre line: in row 2 the combo
    // spans 40 to 59 and the label 39 to 60.
    geometry.Label = {kCategoryLabelLeft, top - 1, kCategoryLabelWidth, kCategoryLabelHeight};
    return geometry;
}

std::string CategoryLabelText(std::string_view caption) { return std::string(caption) + ":"; }

std::string UnitItemText(std::string_view symbol, std::string_view name) {
    if (name.empty()) return std::string(symbol);
    return std::string(symbol) + "  (" + std::string(name) + ")";
}

int UnitIndexOfTag(int tag, int unitCount) { return tag >= 0 && tag < unitCount ? tag : 0; }

std::string CustomUnitsPath(const std::string& setting, const std::string& programDirectory) {
    // An empty setting stays empty and does not turn into the bare program directory.
    if (setting.empty() || setting.front() == '/') return setting;
    return programDirectory + setting;
}

std::string CustomUnitsReportText(std::string_view report, int maxLines) {
    std::string text;
    int lines = 0;
    int left = 0;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string_view::npos) end = report.size();
        std::string_view line = report.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lines < maxLines) {
            if (lines > 0) text += '\n';
            text += line;
            ++lines;
        } else {
            ++left;
        }
        // Past the end after an unterminated last line, which ends the loop; a final line feed
        // adds no empty line.
        start = end + 1;
    }
    if (left > 0) text += "\n... and " + std::to_string(left) + (left == 1 ? " more line" : " more lines");
    return text;
}

}  // namespace sw
