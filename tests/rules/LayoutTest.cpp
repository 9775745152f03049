// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout arithmetic of the main window, without widgets.
#include "app/window/Layout.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

// Checks pure window arithmetic with plain rectangles and sizes, so no widget is created. Minimums
// fixes the two minimum widths and lets each test choose the heights; the result goes with a panel
// state into the sizing and limiting functions. That state lists keypad, clipboard, categories,
// right panel width and splitter width, in that order. The numbers hang together across the tests:
// 200 for the main pane, 2 for the splitter and 102 for the right panel make the recurring 304.
// The last tests place whole windows on a screen or in a work area.
TPanelMinimums Minimums(int mainHeight, int categoriesHeight) {
    TPanelMinimums minimums;
    minimums.Main = {kMainMinWidth, mainHeight};
    minimums.Categories = {kCategoriesMinWidth, categoriesHeight};
    return minimums;
}

// The right panel counts as soon as keypad or clipboard is shown, so the clipboard alone still
// needs 200 + 2 + 102 = 304. Its 48 pixels are added to the height only under a keypad; alone it
// takes the keypad's 127. With no right panel the wider of main pane and categories decides, hence
// 230 with categories and 200 without.
struct MinimumRow {
    std::string name;
    bool keypad, clipboard, categories;
    int keypadWidth;
    TSize expected;
};

TEST(LayoutTest, MinimumClientSizeFollowsTheShownPanels) {
    const TPanelMinimums minimums = Minimums(46, 101);
    const MinimumRow rows[] = {
        {"everything: the clipboard list goes under the whole keypad", true, true, true, 102, {304, 127 + 48 + 101}},
        {"keypad and clipboard", true, true, false, 102, {304, 127 + 48}},
        {"keypad and categories", true, false, true, 102, {304, 228}},
        {"clipboard alone", false, true, false, 102, {304, 127}},
        {"wider right panel", true, false, false, 150, {352, 127}},
        {"categories alone", false, false, true, 102, {230, 46 + 101}},
        {"main pane alone", false, false, false, 102, {200, 46}},
    };
    for (const MinimumRow& row : rows) {
        const TPanelState state{row.keypad, row.clipboard, row.categories, row.keypadWidth, 2};
        EXPECT_EQ(MinimumClientSize(minimums, state), row.expected) << row.name;
    }
}

// Categories stay hidden in both states, because their minimum of 230 would otherwise set the
// width once the right panel is gone. So the widths are 304 and 200, and the difference is exactly
// 102 + 2.
TEST(LayoutTest, HidingKeypadAndClipboardDropsThePanelAndSplitterWidths) {
    const TPanelMinimums minimums = Minimums(46, 21);
    const TPanelState shown{true, false, false, 102, 2};
    const TPanelState hidden{false, false, false, 102, 2};
    EXPECT_TRUE(RightPanelShown(shown));
    EXPECT_FALSE(RightPanelShown(hidden));
    EXPECT_EQ(MinimumClientSize(minimums, shown).Width - MinimumClientSize(minimums, hidden).Width, 104);
}

// Each visible row takes 20 pixels and one more is added for the whole list: 3 categories give 3 *
// 20 + 1 = 61. The smaller of the two counts is used, so 7 categories at 5 per page stay at 101,
// and an empty list still gives 1.
TEST(LayoutTest, CategoriesMinHeightIsAtMostOnePage) {
    const struct {
        int categories, perPage, expected;
    } rows[] = {{5, 5, 101}, {7, 5, 101}, {3, 5, 61}, {5, 2, 41}, {0, 5, 1}, {5, 1, 21}};
    for (const auto& row : rows)
        EXPECT_EQ(CategoriesMinHeight(row.categories, row.perPage), row.expected)
            << row.categories << " categories, " << row.perPage << " per page";
}

// Categories are taken off first and span the full width, which leaves 389 - 101 = 288 for the
// height of the others. The keypad then starts at 406 - 102 = 304, the splitter at 302, and the
// main pane gets what is left.
TEST(LayoutTest, DockPanelsPutsCategoriesAtTheBottomAndTheKeypadRight) {
    const TDockLayout layout = DockPanels({406, 389}, {true, false, true, 102, 2}, 101);
    EXPECT_EQ(layout.Categories, (TRect{0, 288, 406, 101}));
    EXPECT_EQ(layout.Keypad, (TRect{304, 0, 102, 288}));
    EXPECT_EQ(layout.Splitter, (TRect{302, 0, 2, 288}));
    EXPECT_EQ(layout.Main, (TRect{0, 0, 302, 288}));
}

// The categories height of 101 and the panel width of 102 are still passed in, but must not count
// while their panels are hidden.
TEST(LayoutTest, DockPanelsGivesHiddenPanelsNoRoom) {
    const TDockLayout layout = DockPanels({406, 389}, {false, false, false, 102, 2}, 101);
    EXPECT_EQ(layout.Main, (TRect{0, 0, 406, 389}));
    EXPECT_EQ(layout.Keypad, TRect{});
    EXPECT_EQ(layout.Splitter, TRect{});
    EXPECT_EQ(layout.Categories, TRect{});
}

struct ResizeRow {
    std::string name;
    bool shrunk;
    // Marks a resize the program itself started, height first and width second; either one lets a
    // shrunk window change its size.
    TOwnResize own;
    bool rightPanel;
    int newWidth;
    bool allowed;
    int expectedWidth;
};

// The new width is both input and output: 250 comes back as 200 + 2 + 102 = 304 while the right
// panel is there. Being too narrow is corrected and still allowed; only a shrunk window without an
// own-resize flag refuses.
TEST(LayoutTest, FormCanResize) {
    const TPanelMinimums minimums = Minimums(46, 101);
    const TPanelState state{true, false, true, 102, 2};
    const ResizeRow rows[] = {
        {"normal resize", false, {}, true, 500, true, 500},
        {"too narrow for the main pane", false, {}, true, 250, true, 304},
        {"narrow without the right panel", false, {}, false, 250, true, 250},
        {"shrunk, by the user", true, {}, true, 500, false, 500},
        {"shrunk, own height", true, {true, false}, true, 500, true, 500},
        {"shrunk, own width", true, {false, true}, true, 500, true, 500},
    };
    for (const ResizeRow& row : rows) {
        // Both values are passed by reference and written to, so each row works on copies.
        TOwnResize own = row.own;
        int newWidth = row.newWidth;
        EXPECT_EQ(FormCanResize(newWidth, row.shrunk, own, row.rightPanel, 406, 0, minimums, state), row.allowed)
            << row.name;
        EXPECT_EQ(newWidth, row.expectedWidth) << row.name;
        // A flag holds for one resize only. If it stayed set, the next resize by the user would
        // pass as the program's own.
        EXPECT_FALSE(own.Height || own.Width) << row.name << ": the flags are cleared";
    }
}

TEST(LayoutTest, FormCanResizeCountsTheFrame) {
    // 8 pixels of frame: the client is 398 of the window's 406.
    int newWidth = 250;
    TOwnResize own;
    EXPECT_TRUE(FormCanResize(newWidth, false, own, true, 406, 8, Minimums(46, 101), {true, false, true, 102, 2}));
    // The client minimum of 304 plus the 8 pixels of frame.
    EXPECT_EQ(newWidth, 312);
}

// The minimum is 102 and widths less than 6 above it snap down, so 108 stays and 107 becomes 102.
// The upper limit leaves the main pane its 200: 406 - 200 - 2 = 204.
TEST(LayoutTest, SplCanResize) {
    const TPanelMinimums minimums = Minimums(46, 101);
    const struct {
        int newWidth, clientWidth, expected;
        const char* name;
    } rows[] = {
        {150, 406, 150, "free"},
        {108, 406, 108, "at the snap margin"},
        {107, 406, 102, "below the snap margin snaps to the minimum"},
        {40, 406, 102, "far below"},
        {204, 406, 204, "main pane exactly at its minimum"},
        {250, 406, 204, "main pane would be narrower than 200"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SplCanResize(row.newWidth, row.clientWidth, minimums, 2), row.expected) << row.name;
}

// The frame is moved, never resized. The right and bottom limits are 1280 - 406 = 874 and 1024 -
// 389 = 635. For a frame 2000 wide the right limit would be -720, so the left edge has to win and
// gives 0.
TEST(LayoutTest, KeepOnScreen) {
    const TRect screen{0, 0, 1280, 1024};
    const struct {
        TRect frame;
        TPoint expected;
        const char* name;
    } rows[] = {
        {{854, 553, 406, 389}, {854, 553}, "inside"},
        {{1000, 553, 406, 389}, {874, 553}, "right edge beyond"},
        {{-30, 553, 406, 389}, {0, 553}, "negative left"},
        {{854, 800, 406, 389}, {854, 635}, "bottom edge beyond"},
        {{854, -5, 406, 389}, {854, 0}, "negative top"},
        {{5000, 5000, 406, 389}, {874, 635}, "far off"},
        {{10, 10, 2000, 389}, {0, 10}, "wider than the screen keeps the left edge"},
    };
    for (const auto& row : rows) EXPECT_EQ(KeepOnScreen(row.frame, screen), row.expected) << row.name;
}

// The work area ends at 30 + 770 = 800, so a frame 415 high can start no lower than 385, and one
// 408 wide no further right than 872. Unlike KeepOnScreen this also cuts the size down to the work
// area.
TEST(LayoutTest, FitIntoWorkArea) {
    // A 1280x800 screen with a 30-pixel panel at its top.
    const TRect workArea{0, 30, 1280, 770};
    const TSize minimum{332, 300};
    const struct {
        TRect frame;
        TRect expected;
        const char* name;
    } rows[] = {
        {{854, 400, 408, 415}, {854, 385, 408, 415}, "bottom edge below the work area moves up"},
        {{854, 0, 408, 415}, {854, 30, 408, 415}, "title bar under the panel moves down"},
        {{100, 100, 408, 415}, {100, 100, 408, 415}, "inside stays"},
        {{3000, -900, 408, 415}, {872, 30, 408, 415}, "outside every screen comes back"},
        {{0, 0, 1500, 900}, {0, 30, 1280, 770}, "larger than the work area shrinks to it"},
        {{0, 0, 408, 415}, {0, 0 + 30, 408, 415}, "at the origin"},
    };
    for (const auto& row : rows) EXPECT_EQ(FitIntoWorkArea(row.frame, workArea, minimum), row.expected) << row.name;
    // A work area smaller than the minimum keeps the minimum, left and top edges inside.
    const TRect small{0, 0, 320, 200};
    // The size falls from 408x415 to the minimum of 332x300, not to 320x200, so the window reaches
    // 12 pixels past the right edge and 100 past the bottom.
    EXPECT_EQ(FitIntoWorkArea({50, 50, 408, 415}, small, minimum), (TRect{0, 0, 332, 300}));
}

}  // namespace
}  // namespace sw
