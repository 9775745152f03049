// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sizes, rectangles and points in pixels, for the layout rules that are
// checked without a display.

namespace sw {

struct TSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The top-left corner that keeps a window with the given frame inside the
// screen: moved left (up) until its right (bottom) edge fits, and never left
// of (above) the screen's origin.
TPoint KeepOnScreen(const TRect& frame, const TRect& screen);

// A window's frame fitted into a work area (the screen less the panels): a
// frame larger than the work area is shrunk to it, but never below
// `minimumFrame`, then moved fully inside by KeepOnScreen.
TRect FitIntoWorkArea(const TRect& frame, const TRect& workArea, TSize minimumFrame);

}  // namespace sw
