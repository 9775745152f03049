// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MaximizeButton.h"

#include <QWidget>
#include <QWindow>

namespace sw {
namespace {

// The buttons of a normal window, stated one by one: Qt then leaves out what
// is not stated (on X11 in the Motif hints) instead of giving all of them.
constexpr Qt::WindowFlags kWithoutMaximize = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

bool HasMaximizeButton(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
}

void SetMaximizeButton(QWidget& window, bool offered) {
    if (HasMaximizeButton(window) == offered) return;
    Qt::WindowFlags flags = window.windowFlags() & ~(kWithoutMaximize | Qt::WindowMaximizeButtonHint);
    if (!offered) flags |= kWithoutMaximize;
    QWindow* native = window.windowHandle();
    if (!native) {
        window.setWindowFlags(flags);
        return;
    }
    // setWindowFlags would re-create the native window, hiding it.
    window.overrideWindowFlags(flags);
    native->setFlags(flags);
}

}  // namespace sw
