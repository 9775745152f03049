#pragma once
// TTray: the main window's life in the notification area. The icon
// (tyiMain) shows the window's caption as its hint and the menu pumTray on
// the right button; a double-click runs the menu's default item "Restore".
// Minimising hides the window behind the icon (where the desktop has a
// notification area; elsewhere the window stays in the task bar).
// Minimizing and Restored let the window keep its other windows in step.

#include <QObject>

class QAction;
class QMenu;

namespace sw {

class TQelTrayIcon;

class TTray : public QObject {
    Q_OBJECT

public:
    // `icon` is tyiMain, `menu` pumTray, `restore` its default item mniRestore.
    TTray(TQelTrayIcon* icon, QMenu* menu, QAction* restore, QObject* parent);

    // The program is minimised (the mark saved as StartMinimized).
    bool IsMinimized() const;
    void Minimize();
    void Restore();
    void SetHint(const QString& hint);

signals:
    // Before the window goes: other windows close, keeping their open marks.
    void Minimizing();
    // The window is back: other windows come back as their marks say.
    void Restored();

private:
    TQelTrayIcon* tyiMain = nullptr;
};

}  // namespace sw
