// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu icons from the desktop's icon theme, by freedesktop icon names
// ("edit-copy", "list-add"). Where the theme has no such icon, a picture
// painted in code (MenuPictures.h) takes its place. A menu's icons are looked
// up when it first opens, so that start-up reads no icon theme.

#include <QIcon>

#include <span>

class QMenu;

namespace sw {

struct TMenuIcon {
    const char* Item;       // the object name of the menu item
    const char* ThemeName;  // the freedesktop icon name
};

// The theme's icon `themeName`, or its painted picture at 1x and 2x.
QIcon MenuIcon(const char* themeName);
// Gives the items of `menu` (and of its submenus) named in `icons` their
// icons the first time the menu is about to show. `icons` is a table that
// outlives the menu.
void LoadIconsOnFirstShow(QMenu& menu, std::span<const TMenuIcon> icons);

}  // namespace sw
