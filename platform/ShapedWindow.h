// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shaped borderless windows (the splash, the About box): the window takes the
// outline of its background picture, whose fuchsia pixels are cut out.

#include <QBitmap>
#include <QColor>
#include <QPixmap>

class QWidget;

namespace sw {

// Red 255, green 0, blue 255: the colour a shaped window's picture leaves out.
inline const QColor kTransparentColor{255, 0, 255};

// Set where the picture shows, clear where it has the transparent colour.
QBitmap MaskWithoutTransparentColor(const QPixmap& picture);
// Sizes the window to the picture and cuts the transparent colour out of it.
void ShapeWindow(QWidget& window, const QPixmap& picture);

}  // namespace sw
