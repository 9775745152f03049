#include "platform/StayOnTop.h"

#include <QPointer>
#include <QWidget>

namespace sw {

bool IsStayOnTop(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void SetStayOnTop(QWidget& window, bool on) {
    if (IsStayOnTop(window) == on) return;
    const bool wasVisible = window.isVisible();
    const QPointer<QWidget> focus = window.focusWidget();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (!wasVisible) return;
    window.show();
    if (focus) focus->setFocus();
}

}  // namespace sw
