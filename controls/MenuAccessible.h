// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a screen reader meets the windows' menus. Qt 6.4 reports a check item
// as a plain menu item and its bridge drops the "checkable" state, so Orca
// says nothing of an unchecked item; and it hands Orca a shortcut in a form
// Orca reads as no accelerator. Here a check item is a check box, a radio
// item (one of an exclusive group) a radio button, each checked or not, and
// every item gives its shortcut as the accelerator ("Font..., Ctrl+F").

namespace sw {

// Installs the interfaces for every QMenu and its items (once).
void MakeMenusAccessible();

}  // namespace sw
