/*
 * Joins the tray icon to the menu, the restore action and this object's signals; the minimised
 * state is held by the icon alone, which is asked for it each time.
 */
#include "app/Tray.h"

#include "controls/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace sw {

TTray::TTray(TQelTrayIcon* icon, QMenu* menu, QAction* restore, QObject* parent) : QObject(parent), tyiMain(icon)
{
    tyiMain->SetPopupMenuR(menu);
    tyiMain->SetTaskBar(false);
    connect(restore, &QAction::triggered, this, &TTray::Restore);
    connect(tyiMain, &TQelTrayIcon::ApplicationMinimize, this, &TTray::Minimizing);
    // With the icon as the timer's context, the call is dropped if the icon is destroyed first.
    connect(tyiMain, &TQelTrayIcon::ApplicationRestore, this, &TTray::Restored);
    // The icon comes once the window is up, so that it costs the start nothing.
    QTimer::singleShot(0, tyiMain, [icon = tyiMain] { icon->SetActive(true); });
}

bool TTray::IsMinimized() const
{
    return tyiMain->IsMinimized();
}

void TTray::Minimize()
{
    tyiMain->Minimize();
}

void TTray::Restore()
{
    tyiMain->Restore();
}

void TTray::SetHint(const QString& hint)
{
    tyiMain->SetHint(hint);
}

}  // namespace sw
