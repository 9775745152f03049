// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's layout arithmetic, kept apart from the widgets so that it
// can be checked without a display. Sizes are client sizes in pixels.
//
//   +--------------------------+-+----------+
//   | pnlMain (fills the rest) |s| pnlKeypad|   s = spl, left of pnlKeypad
//   |                          |p| (right)  |
//   +--------------------------+-+----------+
//   | pnlCategories (bottom, full width)    |
//   +---------------------------------------+

#include "app/categories/CategoryPages.h"
#include "util/Geometry.h"

#include <algorithm>

namespace sw {

// Fixed minimums of the panels.
inline constexpr int kMainMinWidth = 200;
inline constexpr int kKeypadMinWidth = 102;
inline constexpr int kKeypadMinHeight = 127;
inline constexpr int kCategoriesMinWidth = 230;
// The custom clipboard list's least height under the keypad: about two entries.
inline constexpr int kClipboardMinHeight = 48;
// splCanResize snaps the right-hand panel to its minimum below this margin.
inline constexpr int kSplitterSnapMargin = 6;

// What the window shows and how wide the right-hand side is.
struct TPanelState {
    bool KeypadShown = true;      // pmoKeypad
    bool ClipboardShown = false;  // pmoBank
    bool CategoriesShown = true;  // pmoCats
    int KeypadWidth = kKeypadMinWidth;
    int SplitterWidth = 2;
};

// The minimum sizes of the three panels.
struct TPanelMinimums {
    TSize Main{kMainMinWidth, 0};
    TSize Keypad{kKeypadMinWidth, kKeypadMinHeight};
    TSize Categories{kCategoriesMinWidth, 1};
};

// pnlKeypad (and with it spl) is shown exactly when the keypad or the custom
// clipboard is.
bool RightPanelShown(const TPanelState& state);

// pnlCategories' minimum height: one row per category, at most a page of them.
int CategoriesMinHeight(int categoryCount, int categoriesPerPage);

// pnlMain's minimum height: the input line and the status line under it.
int MainMinHeight(int inputHeight, int statusHeight);

// The smallest client size that keeps every shown panel at its minimum
// (steps 1 to 3 of UpdateConstraints).
TSize MinimumClientSize(const TPanelMinimums& minimums, const TPanelState& state);

// The place of each panel in a client area of the given size; a hidden panel
// gets an empty rectangle.
struct TDockLayout {
    TRect Main;
    TRect Splitter;
    TRect Keypad;
    TRect Categories;
};
TDockLayout DockPanels(TSize client, const TPanelState& state, int categoriesHeight);

// The two flags the window sets right before it resizes itself in Shrunk mode.
struct TOwnResize {
    bool Height = false;
    bool Width = false;
};

// FormCanResize: whether a resize to `newWidth` may happen, with `newWidth`
// widened where the main pane would get narrower than its minimum. Clears
// both flags. `frameWidth` is the window's width less its client width.
bool FormCanResize(int& newWidth, bool shrunk, TOwnResize& own, bool rightPanelShown, int width, int frameWidth,
                   const TPanelMinimums& minimums, const TPanelState& state);

// splCanResize: the width the right-hand panel gets when the splitter is
// dragged to give it `newWidth`, in a client area `clientWidth` wide.
int SplCanResize(int newWidth, int clientWidth, const TPanelMinimums& minimums, int splitterWidth);

}  // namespace sw
