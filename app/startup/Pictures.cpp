// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/Pictures.h"

#include "platform/ShapedWindow.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace sw {
namespace {

// A picture of `size` device-independent pixels holding as many device pixels
// as the screen shows per pixel (QT_SCALE_FACTOR, a HiDPI monitor), so that
// painting in the same coordinates stays sharp instead of being enlarged.
QPixmap DeviceCanvas(QSize size, const QColor& fill) {
    // Without an application object there is no screen to ask, and the ratio is 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At ratio 1.5 a 48 x 60 picture gets 72 x 90 device pixels; toSize rounds fractions to whole
    // pixels.
    QPixmap picture((QSizeF(size) * ratio).toSize());
    // The ratio must be set before a painter opens on the picture, since it is what lets the
    // callers paint in device-independent coordinates.
    picture.setDevicePixelRatio(ratio);
    picture.fill(fill);
    return picture;
}

}  // namespace

QPixmap CalculatorPicture(QSize size) {
    QPixmap picture = DeviceCanvas(size, Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-wide outline, which is centred on the rectangle's edge,
    // wholly inside the picture: at width 48 the edge runs from 0.5 to 47.5 and the stroke from 0
    // to 48.
    const QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    // Margins, gaps and corner radii are all fractions of this unit, so the drawing scales with
    // the width. At the default 48 x 60 it is 4, and the display below is 40 x 13.2.
    const qreal unit = size.width() / 12.0;
    painter.setPen(QPen(QColor(40, 40, 48), 1));
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, QColor(200, 204, 214));
    shade.setColorAt(1, QColor(120, 126, 140));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, unit, unit);

    const QRectF display(unit, unit, size.width() - 2 * unit, size.height() * 0.22);
    painter.setBrush(QColor(20, 40, 20));
    painter.drawRect(display);
    painter.setPen(QColor(0, 255, 0));
    QFont digits = painter.font();
    // A display 13.2 high gives 9-pixel digits; the floor of 6 keeps the font size valid in very
    // small pictures.
    digits.setPixelSize(qMax(6, int(display.height() * 0.7)));
    painter.setFont(digits);
    painter.drawText(display.adjusted(0, 0, -unit / 2, 0), Qt::AlignRight | Qt::AlignVCenter, "2.3");

    const int columns = 4;
    const int rows = 4;
    const qreal top = display.bottom() + unit;
    // What the two margins and the three half-unit gaps leave is shared by four keys: (48 - 8 - 6)
    // / 4 = 8.5 wide. In height, with `top` at 21.2, it is (60 - 21.2 - 4 - 6) / 4 = 7.2.
    const qreal keyWidth = (size.width() - 2 * unit - (columns - 1) * unit / 2) / columns;
    const qreal keyHeight = (size.height() - top - unit - (rows - 1) * unit / 2) / rows;
    painter.setPen(QPen(QColor(40, 40, 48), 0.5));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The last column holds the operator keys, painted orange.
            const bool operatorKey = column == columns - 1;
            painter.setBrush(operatorKey ? QColor(230, 140, 40) : QColor(245, 245, 245));
            painter.drawRoundedRect(
                QRectF(unit + column * (keyWidth + unit / 2), top + row * (keyHeight + unit / 2), keyWidth, keyHeight),
                unit / 3, unit / 3);
        }
    }
    return picture;
}

QPixmap ShapedPlate(QSize size, int radius) {
    QPixmap plate(size);
    // The corners outside the rounded rectangle keep this fill, which marks them as cut out.
    plate.fill(kTransparentColor);
    QPainter painter(&plate);
    // No antialiasing: a blended edge pixel would be neither cut out nor plate.
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(32, 64, 128));
    shade.setColorAt(1, QColor(8, 24, 64));
    // Without a pen the fill ends exactly at `size`, and no outline colour comes between plate and
    // cut-out.
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRect(QPoint(0, 0), size), radius, radius);
    return plate;
}

QPixmap ClosePicture(int side) {
    QPixmap picture = DeviceCanvas(QSize(side, side), Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(160, 30, 30));
    // The margin of 1 leaves room for the outer half of the 1.5-wide pen, 0.75, so the circle is
    // not clipped.
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    // For a side of 16 the cross runs from 5.12 to 10.88 both ways, well inside the circle.
    const qreal inset = side * 0.32;
    painter.drawLine(QPointF(inset, inset), QPointF(side - inset, side - inset));
    painter.drawLine(QPointF(side - inset, inset), QPointF(inset, side - inset));
    return picture;
}

QPixmap MoreArrowPicture(QSize size) {
    // An empty size would give a null pixmap, on which no painter can open.
    const QSize area = size.expandedTo(QSize(1, 1));
    QPixmap picture = DeviceCanvas(area, Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 255, 0));
    // As wide as the picture, half as high again, centred on its middle line.
    const qreal width = area.width() - 1.0;
    // In a 13 x 41 area the width is 12 and half the height min(9, 20) = 9, so the arrow is 18
    // high. In 13 x 13 the area limits it to 6, and the arrow runs from 0.5 to 12.5.
    const qreal half = qMin(width * 0.75, (area.height() - 1.0) / 2);
    const qreal middle = area.height() / 2.0;
    const QPointF arrow[] = {{0.5, middle - half}, {0.5 + width, middle}, {0.5, middle + half}};
    painter.drawPolygon(arrow, 3);
    return picture;
}

}  // namespace sw
