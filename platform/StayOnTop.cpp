// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StayOnTop.h"

#include <QWidget>
#include <QWindow>

namespace sw {

bool IsStayOnTop(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void SetStayOnTop(QWidget& window, bool on) {
    if (IsStayOnTop(window) == on) return;
    QWindow* native = window.windowHandle();
    if (!native) {
        window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
        return;
    }
    // setWindowFlag would re-create the native window, hiding it.
    const Qt::WindowFlags flags =
        on ? window.windowFlags() | Qt::WindowStaysOnTopHint : window.windowFlags() & ~Qt::WindowStaysOnTopHint;
    window.overrideWindowFlags(flags);
    native->setFlags(flags);
}

}  // namespace sw
