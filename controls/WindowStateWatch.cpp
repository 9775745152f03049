// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WindowStateWatch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace sw {

TWindowStateWatch::TWindowStateWatch(QWidget& window) : QObject(&window), FWindow(window) {
    FWindow.installEventFilter(this);
}

bool TWindowStateWatch::eventFilter(QObject* watched, QEvent* event) {
    QWindow* native = FWindow.windowHandle();
    if (watched == &FWindow && event->type() == QEvent::WindowStateChange) {
        const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        const bool minimized = FWindow.windowState() & Qt::WindowMinimized;
        if (minimized && !wasMinimized)
            emit Minimized();
        else if (wasMinimized && !minimized)
            emit Unminimized();
    } else if (watched == &FWindow && event->type() == QEvent::Show && native) {
        native->installEventFilter(this);
    } else if (watched == native && event->type() == QEvent::Expose && native->isExposed()) {
        // Shown is not yet on the screen: until the window manager has framed
        // the window again, its place and frame read as bare.
        native->removeEventFilter(this);
        emit Exposed();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sw
