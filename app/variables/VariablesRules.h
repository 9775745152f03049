// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The variables window's rules without widgets: where the window opens and
// how one entry of its list is drawn.

#include "util/Geometry.h"

#include <string>
#include <string_view>

namespace sw {

// An entry as the list draws it: the name in bold, then the rest in the
// regular style, where the first "=" became two tabs so that the values line
// up in columns after their names.
struct TDrawnVariable {
    std::string Name;
    std::string Rest;
};
TDrawnVariable DrawnVariable(std::string_view entry);
// An entry as a screen reader reads it: "rate = 0.2" (the columns' tabs
// would read as nothing).
std::string SpokenVariable(std::string_view entry);

// The first tab stop right of `x`; stops are every `stopWidth` pixels from
// the list's left edge (0).
int NextTabStop(int x, int stopWidth);

// The variables window's top-left corner: its right edge on the main window's
// left edge and its top level with the main window's top; on the main
// window's right when the left has no room; then moved fully onto the screen
// (the work area). Frames are outer frames.
TPoint VariablesWindowPlace(const TRect& mainFrame, int ownWidth, int ownHeight, const TRect& screen);

}  // namespace sw
