#include "platform/Splitter.h"

#include <QMouseEvent>

namespace sw {

TSplitter::TSplitter(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
    resize(kDefaultWidth, height());
}

void TSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    grabOffset_ = qRound(event->position().x());
}

void TSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (grabOffset_ < 0 || !parentWidget())
        return QWidget::mouseMoveEvent(event);
    const int newLeft = qRound(mapToParent(event->position()).x()) - grabOffset_;
    emit Dragged(parentWidget()->width() - newLeft - width());
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    grabOffset_ = -1;
}

}  // namespace sw
