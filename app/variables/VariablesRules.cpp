// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/variables/VariablesRules.h"

namespace sw {

TDrawnVariable DrawnVariable(std::string_view entry) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) return {std::string(entry), std::string()};
    // Only the first "=" is replaced: "a=b=c" gives the name "a" and a rest of two tabs and "b=c".
    return {std::string(entry.substr(0, equals)), "\t\t" + std::string(entry.substr(equals + 1))};
}

std::string SpokenVariable(std::string_view entry) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) return std::string(entry);
    return std::string(entry.substr(0, equals)) + " = " + std::string(entry.substr(equals + 1));
}

int NextTabStop(int x, int stopWidth) {
    if (stopWidth <= 0) return x;
    // An x already on a stop moves on to the next one: with stops every 48 pixels, both 48 and 50
    // give 96.
    return (x / stopWidth + 1) * stopWidth;
}

TPoint VariablesWindowPlace(const TRect& mainFrame, int ownWidth, int ownHeight, const TRect& screen) {
    const int leftSide = mainFrame.Left - ownWidth;
    const int rightSide = mainFrame.Left + mainFrame.Width;
    const int roomLeft = mainFrame.Left - screen.Left;
    const int roomRight = screen.Left + screen.Width - rightSide;
    // Beside the main window, never over it: left when there is room, else
    // right, else on the side with more room.
    const bool left = roomLeft >= ownWidth || (roomRight < ownWidth && roomLeft >= roomRight);
    return KeepOnScreen({left ? leftSide : rightSide, mainFrame.Top, ownWidth, ownHeight}, screen);
}

}  // namespace sw
