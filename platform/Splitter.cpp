// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Splitter.h"

#include <QMouseEvent>

namespace sw {

// Turns a left-button drag into proposed widths for the area on the right: the press stores the
// grab point, moves emit Dragged, and the release ends the drag.
TSplitter::TSplitter(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::SplitHCursor);
    resize(kDefaultWidth, height());
}

void TSplitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    FGrabOffset = qRound(event->position().x());
}

void TSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (FGrabOffset < 0 || !parentWidget()) return QWidget::mouseMoveEvent(event);
    const int newLeft = qRound(mapToParent(event->position()).x()) - FGrabOffset;
    // Parent 800 wide, new left edge 500, bar 2 wide: 800 - 500 - 2 proposes 298.
    emit Dragged(parentWidget()->width() - newLeft - width());
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    FGrabOffset = -1;
}

}  // namespace sw
