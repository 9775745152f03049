// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/Layout.h"

namespace sw {

bool RightPanelShown(const TPanelState& state) { return state.KeypadShown || state.ClipboardShown; }

int CategoriesMinHeight(int categoryCount, int categoriesPerPage) {
    return std::min(categoryCount, categoriesPerPage) * kCategoryRowHeight + 1;
}

int MainMinHeight(int inputHeight, int statusHeight) { return inputHeight + statusHeight; }

TSize MinimumClientSize(const TPanelMinimums& minimums, const TPanelState& state) {
    TSize size = minimums.Main;
    if (RightPanelShown(state)) {
        // Under the keypad the list needs room of its own, or Shrunk cuts the keys.
        const int listHeight = state.KeypadShown && state.ClipboardShown ? kClipboardMinHeight : 0;
        // The keypad stands beside the main pane, so the larger height counts and the widths add
        // up; for the categories below it is the reverse.
        size.Height = std::max(size.Height, minimums.Keypad.Height + listHeight);
        size.Width += state.KeypadWidth + state.SplitterWidth;
    }
    if (state.CategoriesShown) {
        size.Height += minimums.Categories.Height;
        size.Width = std::max(size.Width, minimums.Categories.Width);
    }
    return size;
}

TDockLayout DockPanels(TSize client, const TPanelState& state, int categoriesHeight) {
    TDockLayout layout;
    int bottom = client.Height;
    if (state.CategoriesShown) {
        layout.Categories = {0, client.Height - categoriesHeight, client.Width, categoriesHeight};
        bottom = layout.Categories.Top;
    }
    int right = client.Width;
    if (RightPanelShown(state)) {
        layout.Keypad = {client.Width - state.KeypadWidth, 0, state.KeypadWidth, bottom};
        layout.Splitter = {layout.Keypad.Left - state.SplitterWidth, 0, state.SplitterWidth, bottom};
        right = layout.Splitter.Left;
    }
    layout.Main = {0, 0, right, bottom};
    return layout;
}

bool FormCanResize(int& newWidth, bool shrunk, TOwnResize& own, bool rightPanelShown, int width, int frameWidth,
                   const TPanelMinimums& minimums, const TPanelState& state) {
    // Read before the flags are cleared, since they let just one resize through in Shrunk mode.
    const bool allowed = !shrunk || own.Height || own.Width;
    own = {};
    const int clientWidth = width - frameWidth;
    // With a frame of 10, a keypad of 102, a splitter of 2 and a main minimum of 200, a newWidth
    // below 314 becomes 314.
    if (rightPanelShown &&
        newWidth + clientWidth - width - state.KeypadWidth - state.SplitterWidth < minimums.Main.Width)
        newWidth = width + minimums.Main.Width + state.KeypadWidth + state.SplitterWidth - clientWidth;
    return allowed;
}

int SplCanResize(int newWidth, int clientWidth, const TPanelMinimums& minimums, int splitterWidth) {
    if (newWidth < minimums.Keypad.Width + kSplitterSnapMargin) newWidth = minimums.Keypad.Width;
    // Comes after the snap, so in a narrow client area the main pane's minimum wins over the
    // keypad's.
    if (clientWidth - newWidth - splitterWidth < minimums.Main.Width)
        newWidth = clientWidth - minimums.Main.Width - splitterWidth;
    return newWidth;
}

}  // namespace sw
