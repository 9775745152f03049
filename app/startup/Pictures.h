// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, painted in code: the calculator that the splash, the
// About box and the window icon show, and the shaped backgrounds of the splash
// and the About box (fuchsia where the window is cut out), and the status
// line's "(more)" arrow. Sizes are in device-independent pixels; the pictures
// carry the screen's device pixel ratio, except the shaped plates, whose
// cut-out must match the window mask, which is made in device-independent
// pixels.

#include <QPixmap>
#include <QSize>

namespace sw {

// A small calculator: display on top, a grid of keys below; transparent
// around it.
QPixmap CalculatorPicture(QSize size = QSize(48, 60));
// A rounded dark-blue plate on fuchsia.
QPixmap ShapedPlate(QSize size, int radius);
// The About box's close picture: a cross in a circle, transparent around it.
QPixmap ClosePicture(int side = 16);
// The status line's "(more)" mark: a lime arrow pointing right, centred in
// `size` on black, for a result wider than the line.
QPixmap MoreArrowPicture(QSize size);

}  // namespace sw
