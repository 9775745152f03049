// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/MenuPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <array>

namespace sw {
namespace {

// Each drawing works on a 16 x 16 grid; the painter is scaled to the size.
using Drawing = void (*)(QPainter& painter, const QColor& ink, const QColor& accent);

// The two strokes cross at the grid's centre (8, 8). Their ends lie 3 units from the edge and the
// round caps add half the pen width, 1.25, so the sign stays inside the picture.
void Plus(QPainter& p, const QColor&, const QColor& accent) {
    p.setPen(QPen(accent, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

// Repeats the horizontal stroke of Plus, so the two signs match when they stand in one menu.
void Minus(QPainter& p, const QColor&, const QColor& accent) {
    p.setPen(QPen(accent, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

// A helper, not a row of kDrawings. The white fill is opaque and hides what was painted before it.
// The ink pen and the white brush stay set on return, so a caller sets its own before it paints
// on.
void Sheet(QPainter& p, const QColor& ink, const QRectF& place) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(place);
}

void Copy(QPainter& p, const QColor& ink, const QColor& accent) {
    Sheet(p, ink, QRectF(2.5, 2.5, 8, 9));
    // The front sheet must come second: its fill covers the back sheet's corner from (5.5, 5.5) to
    // (10.5, 11.5).
    Sheet(p, ink, QRectF(5.5, 5.5, 8, 9));
    p.setPen(QPen(accent, 1));
    for (qreal y : {8.5, 10.5, 12.5}) p.drawLine(QPointF(7.5, y), QPointF(11.5, y));
}

void Paste(QPainter& p, const QColor& ink, const QColor& accent) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12), 1.5, 1.5);
    Sheet(p, ink, QRectF(5.5, 5.5, 7, 8));
    // Sheet left a white brush behind, so the clip needs ink again. The pen is still the ink one
    // from Sheet.
    p.setBrush(ink);
    p.drawRect(QRectF(5.5, 1.5, 5, 2.5));
}

void Cut(QPainter& p, const QColor& ink, const QColor& accent) {
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Each blade ends inside the ring on the opposite side: (10.5, 10.5) is about 1.8 from the
    // centre (11.5, 12), and the ring's radius is 2.3.
    p.drawLine(QPointF(4, 2), QPointF(10.5, 10.5));
    p.drawLine(QPointF(12, 2), QPointF(5.5, 10.5));
    p.setPen(QPen(accent, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12), 2.3, 2.3);
}

void Undo(QPainter& p, const QColor&, const QColor& accent) {
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // An open path is filled as if it were closed, so a brush here would turn the arc into a solid
    // shape.
    p.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(4, 7));
    // Each cubicTo starts where the path stands. The first curve arrives at (13, 10) in nearly the
    // direction the second one leaves it, so the bend shows no corner.
    path.cubicTo(QPointF(7, 3.5), QPointF(14, 4), QPointF(13, 10));
    path.cubicTo(QPointF(12.5, 12.5), QPointF(10, 13.5), QPointF(8, 13.5));
    p.drawPath(path);
    p.setBrush(accent);
    p.setPen(Qt::NoPen);
    // The arrowhead covers the arc's start at (4, 7), which hides the round cap there.
    p.drawPolygon(QPolygonF({QPointF(1.5, 9.5), QPointF(2.5, 3), QPointF(7.5, 7)}));
}

void SelectAll(QPainter& p, const QColor& ink, const QColor& accent) {
    // fillRect takes its colour directly and uses neither pen nor brush. The block ends 1.5 units
    // inside the dashed frame, which leaves a gap between them.
    p.fillRect(QRectF(3, 3, 10, 10), accent);
    p.setPen(QPen(ink, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

void Badge(QPainter& p, const QColor& accent, const QString& sign) {
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font = p.font();
    // The size is in grid units and is scaled with the drawing: at size 16 and ratio 2 the sign is
    // 22 device pixels high. A point size would vary with the screen's DPI instead.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, sign);
}

void Help(QPainter& p, const QColor&, const QColor& accent) { Badge(p, accent, "?"); }

void About(QPainter& p, const QColor&, const QColor& accent) { Badge(p, accent, "i"); }

void Exit(QPainter& p, const QColor& ink, const QColor& accent) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft starts inside the door, which ends at x = 9.5, and is painted after it, so the
    // arrow crosses the frame on its way out. The head's middle point is the shaft's end.
    p.drawLine(QPointF(6, 8), QPointF(14, 8));
    p.drawPolyline(QPolygonF({QPointF(11, 5), QPointF(14, 8), QPointF(11, 11)}));
}

void Properties(QPainter& p, const QColor& ink, const QColor& accent) {
    Sheet(p, ink, QRectF(2.5, 1.5, 11, 13));
    p.setPen(QPen(accent, 1.2));
    for (qreal y : {4.5, 7.5, 10.5}) {
        p.drawLine(QPointF(4.5, y), QPointF(6, y));
        p.drawLine(QPointF(7.5, y), QPointF(11.5, y));
    }
}

// Centres the text on the whole grid, with the size in grid units as in Badge. The painter keeps
// the changed font and pen, so callers set a new pen for their accent line.
void Letter(QPainter& p, const QColor& ink, const QString& text, int pixels) {
    QFont font = p.font();
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

void Font(QPainter& p, const QColor& ink, const QColor& accent) {
    Letter(p, ink, "A", 14);
    p.setPen(QPen(accent, 1.6));
    // With a pen 1.6 wide the line reaches down to 15.8, just inside the grid's 16.
    p.drawLine(QPointF(2, 15), QPointF(14, 15));
}

void Keyboard(QPainter& p, const QColor& ink, const QColor& accent) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 8), 1.5, 1.5);
    // Without a pen each key keeps its exact size. The keys are 2 wide and start 3 apart, so an
    // outline would eat into the 1 unit gaps.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    for (qreal x : {3.5, 6.5, 9.5}) p.drawRect(QRectF(x, 6.5, 2, 1.5));
    p.drawRect(QRectF(4.5, 9.5, 7, 1.5));
}

void Calculator(QPainter& p, const QColor& ink, const QColor& accent) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
    p.fillRect(QRectF(4, 3, 8, 3), accent);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Keys 2 wide at 4, 7 and 10 span x = 4 to 12, the same width as the display above them.
    for (qreal y : {7.5, 10.5})
        for (qreal x : {4.0, 7.0, 10.0}) p.drawRect(QRectF(x, y, 2, 2));
}

void Restore(QPainter& p, const QColor& ink, const QColor& accent) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 3.5, 13, 10));
    p.fillRect(QRectF(2, 4, 12, 2.5), accent);
}

void InsertText(QPainter& p, const QColor& ink, const QColor& accent) {
    Letter(p, ink, "ab", 10);
    p.setPen(QPen(accent, 1.4));
    p.drawLine(QPointF(13.5, 2), QPointF(13.5, 14));
}

struct TDrawingRow {
    std::string_view Name;
    Drawing Draw;
};

// The 16 must match the number of rows: one row more does not compile, while a number too large
// leaves rows with an empty name and a null Draw.
constexpr std::array<TDrawingRow, 16> kDrawings = {{
    {"list-add", Plus},
    {"list-remove", Minus},
    {"edit-copy", Copy},
    {"edit-paste", Paste},
    {"edit-cut", Cut},
    {"edit-undo", Undo},
    {"edit-select-all", SelectAll},
    {"help-contents", Help},
    {"help-about", About},
    {"application-exit", Exit},
    {"document-properties", Properties},
    {"preferences-desktop-font", Font},
    {"preferences-desktop-keyboard-shortcuts", Keyboard},
    {"accessories-calculator", Calculator},
    {"view-restore", Restore},
    {"insert-text", InsertText},
}};

}  // namespace

QPixmap PaintMenuPicture(std::string_view themeName, int size, qreal devicePixelRatio) {
    for (const TDrawingRow& row : kDrawings) {
        if (row.Name != themeName) continue;
        // The pixmap is sized in device pixels and drawn in logical ones: size 16 at ratio 2 gives
        // 32 x 32 pixels, but the painter still sees 16 x 16.
        const int pixels = qRound(size * devicePixelRatio);
        QPixmap picture(pixels, pixels);
        // The ratio has to be set before the painter starts, since QPainter takes it over when it
        // begins. The fill is needed because a new pixmap's content is undefined.
        picture.setDevicePixelRatio(devicePixelRatio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(size / 16.0, size / 16.0);
        // The colours are read at the time of painting, so a picture made earlier keeps the old
        // ones after the palette changes.
        const QPalette palette = QGuiApplication::palette();
        row.Draw(painter, palette.color(QPalette::WindowText), palette.color(QPalette::Highlight));
        return picture;
    }
    return {};
}

}  // namespace sw
