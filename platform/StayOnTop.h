#pragma once
// Keeping a top-level window above the others.

class QWidget;

namespace sw {

bool IsStayOnTop(const QWidget& window);
// Changing the hint makes Qt re-create the native window, which hides it: a
// window that was shown is shown again, and the widget that had the focus
// gets it back.
void SetStayOnTop(QWidget& window, bool on);

}  // namespace sw
