// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTray: the main window's life in the notification area. The icon
// (tyiMain) shows the window's caption as its hint and the menu pumTray on
// the right button; a double-click runs the menu's default item "Restore".
// Minimising hides the window behind the icon (where the desktop has a
// notification area; elsewhere the window stays in the task bar).
// Minimizing and Restored let the window keep its other windows in step.
// The window, which always accepts its close, ends the program when it is
// closed from the tray too.

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace sw {

class TQelTrayIcon;
class TWindowStateWatch;

class TTray : public QObject {
    Q_OBJECT

public:
    // Puts the icon tyiMain of `window` (with the window's icon) in the
    // tray; `watch` tells the window's minimise and restore, `menu` is
    // pumTray, `restore` its default item mniRestore.
    TTray(QWidget* window, TWindowStateWatch& watch, QMenu* menu, QAction* restore, QObject* parent);

    // The program is minimised (the mark saved as StartMinimized).
    bool IsMinimized() const;
    void Minimize();
    void Restore();
    void SetHint(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Before the window goes: other windows close, keeping their open marks.
    void Minimizing();
    // The window is back: other windows come back as their marks say.
    void Restored();

private:
    QWidget* FWindow = nullptr;
    TQelTrayIcon* tyiMain = nullptr;
};

}  // namespace sw
