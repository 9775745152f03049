// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shift+F10 opens the context menu of the control with the focus, as the Menu
// key does: many keyboards have no Menu key, and Qt gives Shift+F10 no
// meaning. A menu opened from the keyboard starts on its first item, so that
// it is seen and read at once.

class QMenu;
class QPoint;
class QWidget;

namespace sw {

// Installs the key for the whole application (once; later calls do nothing).
void InstallContextMenuKey();
// Opens `menu` at `control`'s `position` as its context menu: the window's
// announcer (if it has one) says "Menu", and from the keyboard the menu
// starts on its first enabled item.
void ExecContextMenu(QMenu& menu, QWidget& control, const QPoint& position);

}  // namespace sw
