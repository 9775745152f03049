#include "controls/Panels.h"

#include "controls/Defs.h"

#include <QPainter>

namespace sw {

TQelPanelS::TQelPanelS(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Sunken); }

bool TQelPanelS::Visible() const { return VisibleFlag(*this); }

void TQelPanelS::SetLeft(int left) { SetWidgetLeft(*this, left); }

void TQelPanelS::SetTop(int top) { SetWidgetTop(*this, top); }

void TQelPanelS::SetWidth(int width) { SetWidgetWidth(*this, width); }

void TQelPanelS::SetHeight(int height) { SetWidgetHeight(*this, height); }

int TQelPanelS::Bottom() const { return WidgetBottom(*this); }

void TQelPanelS::SetBottom(int bottom) { SetWidgetBottom(*this, bottom); }

int TQelPanelS::Right() const { return WidgetRight(*this); }

void TQelPanelS::SetRight(int right) { SetWidgetRight(*this, right); }

void TQelPanelS::SetCaption(const QString& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    update();
}

void TQelPanelS::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (FCaption.trimmed().isEmpty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, FCaption);
}

}  // namespace sw
