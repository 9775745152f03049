// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Image.h"

#include "controls/Defs.h"

#include <QPaintEngine>
#include <QPainter>

namespace sw {

TQelImage::TQelImage(QWidget* parent) : QLabel(parent) {}

void TQelImage::SetPictureProvider(PictureProvider provider) {
    FProvider = std::move(provider);
    FPicture = QPixmap();
    update();
}

void TQelImage::SetPictureName(const QString& name) {
    if (name == FPictureName) return;
    FPictureName = name;
    FPicture = QPixmap();
    update();
}

void TQelImage::ReloadPicture() {
    FPicture = QPixmap();
    update();
}

void TQelImage::paintEvent(QPaintEvent* event) {
    if (!FProvider || FPictureName.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The ratio of what is really painted on: the screen's backing store, or
    // a picture the widget is rendered into.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    if (FPicture.isNull() || FPictureRatio != ratio) {
        FPicture = FProvider(FPictureName, ratio);
        FPictureRatio = ratio;
    }
    // Whole logical pixels, so that the picture lands on device pixels one to one.
    const QSizeF size = FPicture.deviceIndependentSize();
    const QPoint corner(qRound((width() - size.width()) / 2), qRound((height() - size.height()) / 2));
    painter.drawPixmap(corner, FPicture);
}

void TQelImage::MouseEntered() {
    if (FMouseIn || !parentWidget()) return;
    FMouseIn = true;
    emit OnMouseEnter(this);
}

void TQelImage::MouseLeft() {
    if (!FMouseIn || !parentWidget()) return;
    FMouseIn = false;
    emit OnMouseLeave(this);
}

void TQelImage::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    MouseEntered();
}

void TQelImage::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    MouseLeft();
}

}  // namespace sw
