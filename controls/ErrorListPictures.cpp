// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ErrorListPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <stdexcept>

namespace sw {

namespace {

// An amber triangle with a dark exclamation mark.
void PaintGeneralMark(QPainter& painter) {
    // Coordinates are logical units in a 10 by 10 square; the pixmap's device pixel ratio scales
    // them. The 0.8 pen spreads 0.4 to either side of the outline, so the base at 9.0 reaches 9.4
    // and stays inside the picture.
    QPainterPath triangle;
    triangle.moveTo(5.0, 0.5);
    triangle.lineTo(9.5, 9.0);
    triangle.lineTo(0.5, 9.0);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 0.8));
    painter.setBrush(QColor(0xff, 0xc1, 0x07));
    painter.drawPath(triangle);
    // With the pen left on, the bar and the dot would each gain an outline and nearly close the
    // 0.6 gap between them (6.4 to 7.0).
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x20, 0x00));
    painter.drawRect(QRectF(4.4, 3.0, 1.2, 3.4));
    painter.drawRect(QRectF(4.4, 7.0, 1.2, 1.2));
}

// A red disc with a white arrow: the message leads to its field.
void PaintFieldMark(QPainter& painter) {
    painter.setPen(QPen(QColor(0x8b, 0x00, 0x00), 0.8));
    painter.setBrush(QColor(0xd3, 0x2f, 0x2f));
    painter.drawEllipse(QRectF(0.5, 0.5, 9.0, 9.0));
    QPainterPath arrow;
    arrow.moveTo(3.6, 2.6);
    arrow.lineTo(6.4, 5.0);
    arrow.lineTo(3.6, 7.4);
    QPen stroke(Qt::white, 1.5);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    painter.setPen(stroke);
    // A filled path is treated as closed even when it is open, so the disc's brush is dropped to
    // leave just the two strokes.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
}

}  // namespace

QPixmap ErrorListPicture(const QString& name, qreal devicePixelRatio) {
    const bool general = name == QLatin1String(kErrorListGeneralPicture);
    if (!general && name != QLatin1String(kErrorListFieldPicture))
        throw std::invalid_argument("No error list picture named " + name.toStdString());
    // Zero, a negative number and NaN all fail the comparison and fall back to 1.0.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounding up keeps the whole mark on the pixmap: at a ratio of 1.25, 12.5 becomes 13 device
    // pixels.
    const int side = qCeil(kErrorListPictureSize * ratio);
    QPixmap picture(side, side);
    // Must be set before the painter begins, which takes its scale from the pixmap.
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (general)
        PaintGeneralMark(painter);
    else
        PaintFieldMark(painter);
    return picture;
}

}  // namespace sw
