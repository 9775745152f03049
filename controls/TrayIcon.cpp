// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TrayIcon.h"

#include "controls/WindowStateWatch.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace sw {

TQelTrayIcon::TQelTrayIcon(QWidget* mainWindow, TWindowStateWatch& watch, QObject* parent)
    : QSystemTrayIcon(parent), FMainWindow(mainWindow), FTrayAvailable(&QSystemTrayIcon::isSystemTrayAvailable) {
    connect(&watch, &TWindowStateWatch::Minimized, this, &TQelTrayIcon::MinimizeHook);
    connect(&watch, &TWindowStateWatch::Unminimized, this, &TQelTrayIcon::MainWindowUnminimized);
    connect(this, &QSystemTrayIcon::activated, this, &TQelTrayIcon::Activated);
}

QString TQelTrayIcon::ShortHint(const QString& hint) { return hint.section('|', 0, 0).left(kMaxTipLength); }

void TQelTrayIcon::SetHint(const QString& hint) {
    FHint = hint;
    setToolTip(ShortHint(hint));
}

void TQelTrayIcon::MainWindowUnminimized() {
    // A hidden window comes back only through Restore: the window system may
    // report the hidden window as no longer minimised.
    if (FMainWindow->isVisible() || !FRestoreDone) RestoreHook();
}

void TQelTrayIcon::MinimizeHook() {
    emit ApplicationMinimize();
    if (FShowOnRestore && !FTaskBar) HideMainWindow();
    FIsMinimized = true;
}

void TQelTrayIcon::RestoreHook() {
    FShowOnRestore = true;
    emit ApplicationRestore();
    FIsMinimized = false;
}

void TQelTrayIcon::HideMainWindow() {
    // Without a notification area a hidden window could not be found again.
    if (FTrayAvailable()) FMainWindow->hide();
}

void TQelTrayIcon::MinimizeApplication() {
    FMainWindow->setWindowState(FMainWindow->windowState() | Qt::WindowMinimized);
}

void TQelTrayIcon::RestoreApplication() {
    FMainWindow->setWindowState(FMainWindow->windowState() & ~Qt::WindowMinimized);
}

void TQelTrayIcon::Minimize() {
    if (FIsMinimized) return;
    if (FTaskBar) {
        FShowOnRestore = false;
        MinimizeApplication();
        SetTaskBar(false);
    } else {
        MinimizeApplication();
    }
}

void TQelTrayIcon::Restore() {
    if (FIsMinimized) {
        FRestoreDone = false;
        if (!FShowOnRestore) SetTaskBar(true);
        // Shown while still marked minimised, the window would come up as an
        // icon: the mark goes first.
        RestoreApplication();
        // A window manager that marks the hidden window withdrawn (xfwm4)
        // has cleared its minimised state already: no state change comes to
        // tell the window and its other windows that it is back.
        if (FIsMinimized) RestoreHook();
        FMainWindow->show();
        FRestoreDone = true;
    }
    FMainWindow->raise();
    FMainWindow->activateWindow();
}

void TQelTrayIcon::SetTaskBar(bool taskBar) {
    if (taskBar == FTaskBar && FShowOnRestore && FRestoreDone) return;
    FTaskBar = taskBar;
    if (!FIsMinimized) return;
    if (!taskBar) {
        if (FMainWindow->isVisible())
            HideMainWindow();
        else
            FShowOnRestore = true;
    } else {
        FMainWindow->show();
        if (FRestoreDone) RestoreApplication();
    }
}

void TQelTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    if (!FEnabled || reason != QSystemTrayIcon::DoubleClick) return;
    QAction* item = PopupMenuR() ? PopupMenuR()->defaultAction() : nullptr;
    if (item && item->isEnabled())
        item->trigger();
    else
        emit OnDblClick();
}

}  // namespace sw
