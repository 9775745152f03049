// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/MenuIcons.h"

#include "controls/MenuPictures.h"

#include <QAction>
#include <QMenu>

namespace sw {
namespace {

// Menus draw their icons at the style's small icon size.
constexpr int kMenuIconSize = 16;

// A menu's items, and those of its submenus, are the menu's children.
void GiveIcons(QMenu& menu, std::span<const TMenuIcon> icons) {
    for (QAction* item : menu.findChildren<QAction*>())
        for (const TMenuIcon& icon : icons)
            if (item->objectName() == QLatin1String(icon.Item)) item->setIcon(MenuIcon(icon.ThemeName));
}

}  // namespace

QIcon MenuIcon(const char* themeName) {
    const QString name = QString::fromLatin1(themeName);
    if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    QIcon painted;
    for (const qreal ratio : {1.0, 2.0}) painted.addPixmap(PaintMenuPicture(themeName, kMenuIconSize, ratio));
    return painted;
}

void LoadIconsOnFirstShow(QMenu& menu, std::span<const TMenuIcon> icons) {
    QObject::connect(
        &menu, &QMenu::aboutToShow, &menu, [&menu, icons] { GiveIcons(menu, icons); }, Qt::SingleShotConnection);
}

}  // namespace sw
