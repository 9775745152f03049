// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Geometry.h"

#include <algorithm>

namespace sw {

// The far edge is handled before the origin, so the origin wins when the frame is too large. On a
// screen 1000 wide from 0, a frame at 900 and 300 wide moves to 700; one 1200 wide goes to -200,
// then 0.
TPoint KeepOnScreen(const TRect& frame, const TRect& screen) {
    TPoint corner{frame.Left, frame.Top};
    if (corner.X + frame.Width > screen.Left + screen.Width) corner.X = screen.Left + screen.Width - frame.Width;
    if (corner.X < screen.Left) corner.X = screen.Left;
    if (corner.Y + frame.Height > screen.Top + screen.Height) corner.Y = screen.Top + screen.Height - frame.Height;
    if (corner.Y < screen.Top) corner.Y = screen.Top;
    return corner;
}

TRect FitIntoWorkArea(const TRect& frame, const TRect& workArea, TSize minimumFrame) {
    TRect fitted = frame;
    // The minimum outranks the work area; KeepOnScreen then lets the excess run off the right.
    if (fitted.Width > workArea.Width) fitted.Width = std::max(workArea.Width, minimumFrame.Width);
    if (fitted.Height > workArea.Height) fitted.Height = std::max(workArea.Height, minimumFrame.Height);
    const TPoint corner = KeepOnScreen(fitted, workArea);
    fitted.Left = corner.X;
    fitted.Top = corner.Y;
    return fitted;
}

}  // namespace sw
