#include "controls/Image.h"

#include "controls/Defs.h"

namespace sw {

TQelImage::TQelImage(QWidget* parent) : QLabel(parent) {}

void TQelImage::MouseEntered() {
    if (mouseIn_ || !parentWidget())
        return;
    mouseIn_ = true;
    emit OnMouseEnter(this);
}

void TQelImage::MouseLeft() {
    if (!mouseIn_ || !parentWidget())
        return;
    mouseIn_ = false;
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

bool TQelImage::Visible() const { return VisibleFlag(*this); }

void TQelImage::SetLeft(int left) { SetWidgetLeft(*this, left); }

void TQelImage::SetTop(int top) { SetWidgetTop(*this, top); }

void TQelImage::SetWidth(int width) { SetWidgetWidth(*this, width); }

void TQelImage::SetHeight(int height) { SetWidgetHeight(*this, height); }

int TQelImage::Bottom() const { return WidgetBottom(*this); }

void TQelImage::SetBottom(int bottom) { SetWidgetBottom(*this, bottom); }

int TQelImage::Right() const { return WidgetRight(*this); }

void TQelImage::SetRight(int right) { SetWidgetRight(*this, right); }

}  // namespace sw
