// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelTrayIcon: the program's icon in the notification area, tied to the
// main window's minimise and restore. With TaskBar off, minimising hides the
// window so that only the icon remains, and Restore brings it back. Where
// the desktop has no notification area the window is never hidden: it stays
// minimised in the task bar, where the user can find it again.
//
// The window's own minimise and restore work runs first: the icon emits
// ApplicationMinimize and ApplicationRestore before it does its part.

#include <QString>
#include <QSystemTrayIcon>

#include <functional>

class QMenu;
class QWidget;

namespace sw {

class TWindowStateWatch;

class TQelTrayIcon : public QSystemTrayIcon {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool TaskBar READ TaskBar WRITE SetTaskBar)

public:
    static constexpr int kMaxTipLength = 63;
    using TrayProbe = std::function<bool()>;

    // `mainWindow` is the window that minimises to the icon; `watch` tells
    // when it is minimised and restored.
    TQelTrayIcon(QWidget* mainWindow, TWindowStateWatch& watch, QObject* parent = nullptr);

    // The tooltip of a hint: its part before a "|", cut to 63 characters.
    static QString ShortHint(const QString& hint);

    bool Active() const { return isVisible(); }
    void SetActive(bool active) { setVisible(active); }
    // Off: the icon's mouse events are left alone.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint);
    // The right button's menu; a double-click runs its default item.
    QMenu* PopupMenuR() const { return contextMenu(); }
    void SetPopupMenuR(QMenu* menu) { setContextMenu(menu); }
    bool TaskBar() const { return FTaskBar; }
    void SetTaskBar(bool taskBar);

    bool IsMinimized() const { return FIsMinimized; }
    // Minimises the window to the icon; nothing while it is minimised.
    void Minimize();
    // Shows the window again if it is minimised, and brings it to the front.
    void Restore();
    // Whether the desktop has a notification area; the system's answer
    // unless a test gives its own.
    void SetTrayProbe(TrayProbe probe) { FTrayAvailable = std::move(probe); }

signals:
    void ApplicationMinimize();
    void ApplicationRestore();
    void OnDblClick();

private:
    void MainWindowUnminimized();
    void MinimizeHook();
    void RestoreHook();
    void MinimizeApplication();
    void RestoreApplication();
    void HideMainWindow();
    void Activated(QSystemTrayIcon::ActivationReason reason);

    QWidget* FMainWindow = nullptr;
    QString FHint;
    bool FEnabled = true;
    bool FTaskBar = true;
    bool FIsMinimized = false;
    bool FShowOnRestore = true;
    bool FRestoreDone = true;
    TrayProbe FTrayAvailable;
};

}  // namespace sw
