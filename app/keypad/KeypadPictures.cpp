// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keypad/KeypadPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

enum class TKeyKind { Digit, Operator, Backspace, Calculate };

TKeyKind KindOf(char action) {
    switch (action) {
        case 'A':
        case 'S':
        case 'M':
        case 'D': return TKeyKind::Operator;
        case 'B': return TKeyKind::Backspace;
        case 'E': return TKeyKind::Calculate;
        default: return TKeyKind::Digit;
    }
}

struct TFaceColors {
    QColor Top;
    QColor Bottom;
    QColor Rim;
};

// Over turns the face blue with a light blue rim; pressed is a deep blue,
// darkest at the top, as a key pushed in. Faces stay dark enough for white
// and orange signs to read (contrast above 4.5 in every state).
TFaceColors FaceColors(TKeyKind kind, TKeyPicture picture) {
    const QColor rimLit(143, 208, 255);
    if (kind == TKeyKind::Calculate) {
        switch (picture) {
            case TKeyPicture::Up: return {QColor(34, 110, 48), QColor(18, 70, 30), QColor(80, 160, 96)};
            case TKeyPicture::Over: return {QColor(52, 160, 72), QColor(30, 110, 46), rimLit};
            case TKeyPicture::Down: return {QColor(6, 40, 14), QColor(12, 56, 22), rimLit};
        }
    }
    switch (picture) {
        case TKeyPicture::Up: return {QColor(70, 76, 86), QColor(40, 44, 52), QColor(110, 118, 130)};
        case TKeyPicture::Over: return {QColor(58, 98, 150), QColor(30, 60, 100), rimLit};
        case TKeyPicture::Down: return {QColor(8, 16, 34), QColor(16, 30, 56), rimLit};
    }
    return {};
}

QColor SignColor(TKeyKind kind, TKeyPicture picture) {
    const bool lit = picture != TKeyPicture::Up;
    switch (kind) {
        case TKeyKind::Operator: return lit ? QColor(255, 204, 112) : QColor(255, 176, 64);
        case TKeyKind::Backspace: return lit ? QColor(255, 160, 150) : QColor(255, 128, 112);
        case TKeyKind::Digit:
        case TKeyKind::Calculate: break;
    }
    return lit ? QColor(255, 255, 255) : QColor(240, 240, 240);
}

// Sizes below are in logical pixels of a 21-pixel key; `scale` is the device
// pixel ratio, and the painter works in device pixels so that bars land on
// whole pixels.
struct TCanvas {
    QPainter& Painter;
    QPointF Centre;
    qreal Scale;

    int Pixels(qreal logical) const { return std::max(1, int(std::lround(logical * Scale))); }
    // A bar of whole device pixels centred on `centre` moved by (dx, dy) logical pixels.
    void Bar(qreal width, qreal height, qreal dx = 0, qreal dy = 0) const {
        const int w = Pixels(width);
        const int h = Pixels(height);
        Painter.drawRect(QRect(int(std::lround(Centre.x() + dx * Scale - w / 2.0)),
                               int(std::lround(Centre.y() + dy * Scale - h / 2.0)), w, h));
    }
    void Dot(qreal diameter, qreal dx, qreal dy) const {
        const qreal d = Pixels(diameter);
        Painter.drawEllipse(QRectF(Centre.x() + dx * Scale - d / 2, Centre.y() + dy * Scale - d / 2, d, d));
    }
    QPointF At(qreal dx, qreal dy) const { return Centre + QPointF(dx * Scale, dy * Scale); }
};

void DrawDigit(const TCanvas& canvas, char digit) {
    // The application's own face, which the window has loaded already: a bold
    // face of its own would cost the program half a megabyte.
    QFont font = QGuiApplication::font();
    font.setPixelSize(canvas.Pixels(15));
    const QString text(QChar::fromLatin1(digit));
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    // The digit's ink centred, its baseline on a whole pixel.
    const QPointF origin(std::round(canvas.Centre.x() - ink.center().x()),
                         std::round(canvas.Centre.y() - ink.center().y()));
    canvas.Painter.setFont(font);
    canvas.Painter.setPen(canvas.Painter.brush().color());
    canvas.Painter.drawText(origin, text);
    canvas.Painter.setPen(Qt::NoPen);
}

// The outline of a straight line of `width` with flat ends, as a shape to
// fill. Signs are filled, never stroked: Qt's path stroker would bring its
// own code and the maths library's angle tables into every start.
QPolygonF LineShape(QPointF from, QPointF to, qreal width) {
    const QPointF along = to - from;
    const qreal length = std::sqrt(QPointF::dotProduct(along, along));
    const QPointF side = QPointF(-along.y(), along.x()) * (width / 2 / length);
    return QPolygonF({from + side, to + side, to - side, from - side});
}

// `convex` (corners in clockwise order on the screen) moved out by
// `distance` on every side, its corners mitred.
QPolygonF Offset(const QPolygonF& convex, qreal distance) {
    const int n = int(convex.size());
    QList<QLineF> sides;
    for (int i = 0; i < n; ++i) {
        const QPointF from = convex[i];
        const QPointF to = convex[(i + 1) % n];
        const QPointF along = to - from;
        const QPointF out = QPointF(along.y(), -along.x()) * (distance / std::sqrt(QPointF::dotProduct(along, along)));
        sides.append(QLineF(from + out, to + out));
    }
    QPolygonF result;
    for (int i = 0; i < n; ++i) {
        QPointF corner;
        sides[(i + n - 1) % n].intersects(sides[i], &corner);
        result.append(corner);
    }
    return result;
}

void DrawBackspace(const TCanvas& canvas) {
    QPainter& painter = canvas.Painter;
    const QPolygonF tag(
        {canvas.At(-7, 0), canvas.At(-3, -4.5), canvas.At(6.5, -4.5), canvas.At(6.5, 4.5), canvas.At(-3, 4.5)});
    // A rim of 1.5 pixels centred on the tag's outline.
    const qreal half = 0.75 * canvas.Scale;
    QPainterPath rim;
    rim.setFillRule(Qt::OddEvenFill);
    rim.addPolygon(Offset(tag, half));
    rim.addPolygon(Offset(tag, -half));
    painter.drawPath(rim);
    painter.drawPolygon(LineShape(canvas.At(-0.5, -2), canvas.At(3.5, 2), 1.5 * canvas.Scale));
    painter.drawPolygon(LineShape(canvas.At(-0.5, 2), canvas.At(3.5, -2), 1.5 * canvas.Scale));
}

void DrawMultiply(const TCanvas& canvas) {
    QPainter& painter = canvas.Painter;
    painter.drawPolygon(LineShape(canvas.At(-3.6, -3.6), canvas.At(3.6, 3.6), 2 * canvas.Scale));
    painter.drawPolygon(LineShape(canvas.At(-3.6, 3.6), canvas.At(3.6, -3.6), 2 * canvas.Scale));
}

void DrawSign(const TCanvas& canvas, char action, bool comma) {
    switch (action) {
        case 'A':
            canvas.Bar(11, 2);
            canvas.Bar(2, 11);
            break;
        case 'S': canvas.Bar(11, 2); break;
        case 'M': DrawMultiply(canvas); break;
        case 'D':
            canvas.Bar(11, 2);
            canvas.Dot(3, 0, -4);
            canvas.Dot(3, 0, 4);
            break;
        case 'E':
            canvas.Bar(11, 2, 0, -2.5);
            canvas.Bar(11, 2, 0, 2.5);
            break;
        case 'P':
            canvas.Dot(4, 0, 3);
            // A comma is the point with a tail down to the left.
            if (comma)
                canvas.Painter.drawPolygon(LineShape(canvas.At(1.2, 3.6), canvas.At(-1.2, 7), 1.6 * canvas.Scale));
            break;
        case 'B': DrawBackspace(canvas); break;
        default: DrawDigit(canvas, action); break;
    }
}

}  // namespace

QPixmap PaintKeypadPicture(const TKeypadKey& key, TKeyPicture picture, qreal devicePixelRatio, bool comma) {
    const qreal scale = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const QSize pixels(int(std::ceil(PictureWidth(key) * scale)), int(std::ceil(PictureHeight(key) * scale)));
    QPixmap result(pixels);
    result.fill(Qt::transparent);
    const char action = KeyAction(key);
    const TKeyKind kind = KindOf(action);
    const TFaceColors colors = FaceColors(kind, picture);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const int rim = std::max(1, int(std::lround(scale)));
        // The rim is the whole key filled in its colour, the face the key
        // less the rim: the same picture as a rim drawn with a pen, without
        // the path stroker (see LineShape).
        const QRectF key(0, 0, pixels.width(), pixels.height());
        const QRectF face = key.adjusted(rim, rim, -rim, -rim);
        const qreal radius = 3 * scale;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.Rim);
        painter.drawRoundedRect(key, radius + rim / 2.0, radius + rim / 2.0);
        QLinearGradient shade(face.topLeft(), face.bottomLeft());
        shade.setColorAt(0, colors.Top);
        shade.setColorAt(1, colors.Bottom);
        painter.setBrush(shade);
        painter.drawRoundedRect(face, std::max(0.0, radius - rim / 2.0), std::max(0.0, radius - rim / 2.0));

        // Pressed: the sign moves with the key, one logical pixel down and right.
        const qreal shift = picture == TKeyPicture::Down ? std::lround(scale) : 0;
        const TCanvas canvas{painter, QPointF(pixels.width() / 2.0 + shift, pixels.height() / 2.0 + shift), scale};
        painter.setBrush(SignColor(kind, picture));
        DrawSign(canvas, action, comma);
    }
    result.setDevicePixelRatio(scale);
    return result;
}

QPixmap TKeypadPictures::Picture(const QString& name, qreal devicePixelRatio) {
    const QString cacheKey = name + QLatin1Char('@') + QString::number(devicePixelRatio) + (FComma ? "," : "");
    if (const auto cached = FCache.constFind(cacheKey); cached != FCache.cend()) return *cached;
    if (name.size() < 2) return {};
    const TKeypadKey* key = FindKeypadKey(name.chopped(1).toStdString());
    const QChar state = name.back();
    if (!key || (state != u'U' && state != u'O' && state != u'D')) return {};
    const TKeyPicture picture = state == u'U' ? TKeyPicture::Up : state == u'O' ? TKeyPicture::Over : TKeyPicture::Down;
    QPixmap painted = PaintKeypadPicture(*key, picture, devicePixelRatio, FComma);
    ++FPainted;
    FCache.insert(cacheKey, painted);
    return painted;
}

}  // namespace sw
