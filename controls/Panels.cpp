// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Panels.h"

#include "controls/Defs.h"

#include <QPainter>

namespace sw {

// Draws a sunken frame and, over it, the centred caption; a caption that differs from the old one
// schedules the repaint that shows it.
TQelPanelS::TQelPanelS(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Sunken); }

void TQelPanelS::SetCaption(const QString& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    update();
}

void TQelPanelS::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // The initial single space trims to nothing, so no text is drawn.
    if (FCaption.trimmed().isEmpty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, FCaption);
}

}  // namespace sw
