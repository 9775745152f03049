// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as a screen reader and the keyboard meet it: the window a
// window and its panels panels (not frames), every control named, the status
// line read as the result it shows, and a Tab order from the input line
// through the panes to the custom clipboard and the unit categories. A
// category combo reads as its unit, labelled by its category's label. The keypad's keys name themselves
// (KeypadAccessible.h); every key's function is also a key of the keyboard typed into the input line.

#include <array>

class QWidget;

namespace sw {

struct TAccessibleControl {
    const char* ObjectName;
    const char* Name;         // empty: the control reads as the text it shows
    const char* Description;  // what the control is, read after its name
};

inline constexpr std::array<TAccessibleControl, 14> kMainWindowAccessibility = {{
    {"pnlMain", "Calculator", ""},
    {"memRes", "Previous Results", ""},
    {"memEnt", "Previous Expressions", ""},
    {"edtInput", "Current Expression", ""},
    // The labels of the status line read as what they show, so that a new
    // result is announced as a change of name.
    {"pnlInfo", "Status Line", ""},
    {"pnlInfo2", "Result and Error", ""},
    {"lblResult", "", "Result"},
    {"lblError", "", "Error"},
    {"imgArrow", "More", "The result is wider than the status line"},
    {"spl", "Splitter", ""},
    {"pnlKeypad", "Keypad and Custom Clipboard", ""},
    {"pnlKeys", "Keypad", ""},
    {"lbxClipBrd", "Custom Clipboard", ""},
    {"pnlCategories", "Unit Categories", ""},
}};

// Names the controls of `window` and sets its Tab order.
void MakeMainWindowAccessible(QWidget& window);

}  // namespace sw
