// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's colours in one place. These are the layout's own; a
// stored colour scheme, where a window takes one, starts from them.

#include "controls/Defs.h"

namespace sw {

struct TWindowColors {
    TColor FocusedFont = clBlack;  // the input line, panes and lists with the focus
    TColor FocusedBackground = clAqua;
    TColor UnfocusedListBackground = 0xFFFFCA;  // light cyan (202, 255, 255): a list without the focus
    TColor PaneFont = clWindowText;             // the Results and Entries panes, the input line
    TColor PanelBackground = clBlack;           // the status line and the keypad panels
    TColor ResultFont = clLime;                 // the status line's result
    TColor ErrorFont = clRed;                   // the status line's error message
};

// The layout's colours, until a scheme fills in others.
inline const TWindowColors& DefaultWindowColors() {
    static const TWindowColors colors;
    return colors;
}

}  // namespace sw
