// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu icons painted in code, for a desktop whose icon theme lacks them:
// simple line drawings in the palette's text colour with an accent of its
// highlight, painted at the pixel ratio they are shown at so that they stay
// crisp at any scale.

#include <QPixmap>

#include <string_view>

namespace sw {

// The picture for the freedesktop icon `themeName`, `size` logical pixels
// square at `devicePixelRatio`; a null pixmap for a name it does not paint.
QPixmap PaintMenuPicture(std::string_view themeName, int size, qreal devicePixelRatio);

}  // namespace sw
