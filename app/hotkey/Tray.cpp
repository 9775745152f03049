// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hotkey/Tray.h"

#include "controls/TrayIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace sw {

TTray::TTray(QWidget* window, TWindowStateWatch& watch, QMenu* menu, QAction* restore, QObject* parent)
    : QObject(parent), FWindow(window), tyiMain(new TQelTrayIcon(window, watch, window)) {
    FWindow->installEventFilter(this);
    tyiMain->setObjectName("tyiMain");
    tyiMain->setIcon(window->windowIcon());
    tyiMain->SetPopupMenuR(menu);
    tyiMain->SetTaskBar(false);
    connect(restore, &QAction::triggered, this, &TTray::Restore);
    connect(tyiMain, &TQelTrayIcon::ApplicationMinimize, this, &TTray::Minimizing);
    connect(tyiMain, &TQelTrayIcon::ApplicationRestore, this, &TTray::Restored);
    // The icon comes once the window is up, so that it costs the start nothing.
    QTimer::singleShot(0, tyiMain, [icon = tyiMain] { icon->SetActive(true); });
}

bool TTray::eventFilter(QObject* watched, QEvent* event) {
    // Only a visible window's close ends the program by itself; closed while
    // hidden behind the icon ("Close", the session's end) it must end it too.
    if (watched == FWindow && event->type() == QEvent::Close && FWindow->isHidden())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QObject::eventFilter(watched, event);
}

bool TTray::IsMinimized() const { return tyiMain->IsMinimized(); }

void TTray::Minimize() { tyiMain->Minimize(); }

void TTray::Restore() { tyiMain->Restore(); }

void TTray::SetHint(const QString& hint) { tyiMain->SetHint(hint); }

}  // namespace sw
