#include "platform/ShapedWindow.h"

#include <QImage>
#include <QWidget>

namespace sw {

QBitmap MaskWithoutTransparentColor(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    return QBitmap::fromImage(image.createMaskFromColor(kTransparentColor.rgb(), Qt::MaskOutColor));
}

void ShapeWindow(QWidget& window, const QPixmap& picture)
{
    window.setFixedSize(picture.deviceIndependentSize().toSize());
    window.setMask(MaskWithoutTransparentColor(picture));
}

}  // namespace sw
