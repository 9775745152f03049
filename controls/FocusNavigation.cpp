// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FocusNavigation.h"

#include <QWidget>

namespace sw {

bool CanTakeFocus(const QWidget& widget, bool checkTabStop) {
    // A control that hands its focus to a proxy is passed over: the proxy
    // comes up in the tab order by itself.
    if (widget.focusProxy() || !widget.isEnabled() || !widget.isVisible()) return false;
    const Qt::FocusPolicy policy = widget.focusPolicy();
    if (policy == Qt::NoFocus) return false;
    return !checkTabStop || (policy & Qt::TabFocus);
}

QWidget* NextFocusControl(QWidget& from, bool forward, bool checkTabStop) {
    QWidget* const window = from.window();
    for (QWidget* candidate = forward ? from.nextInFocusChain() : from.previousInFocusChain();
         candidate && candidate != &from;
         candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        if (candidate->window() == window && CanTakeFocus(*candidate, checkTabStop)) return candidate;
    }
    return nullptr;
}

bool KeepsWindowFocus(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

void MoveFocusFrom(QWidget& from, bool forward, bool checkTabStop) {
    if (QWidget* next = NextFocusControl(from, forward, checkTabStop))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace sw
