// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShapedWindow.h"

#include <QWidget>

namespace sw {

QBitmap MaskWithoutTransparentColor(const QPixmap& picture) {
    // For a pixmap, MaskInColor makes the matching pixels transparent.
    return picture.createMaskFromColor(kTransparentColor, Qt::MaskInColor);
}

void ShapeWindow(QWidget& window, const QPixmap& picture) {
    window.setFixedSize(picture.deviceIndependentSize().toSize());
    window.setMask(MaskWithoutTransparentColor(picture));
}

}  // namespace sw
