// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// THotkey: the global hotkey of the main window. The code lives in the Tag
// of the menu item pmoShortcut (saved as pmoShortcut.Tag); UpdateHotkey
// takes it system-wide and announces it for the caption and the tray hint,
// and the menu item opens the hotkey dialog. A press (WMHotKey) evaluates
// the clipboard, or brings the window back, by the rules in HotkeyRules.h.
// On X11 the key is grabbed. On a Wayland session the desktop's portal is
// asked to bind it; on the desktop's X11 side (XWayland) the grab is taken
// meanwhile and kept unless the desktop confirms a binding, so a portal
// that is missing, fails or stays silent costs no hotkey. The caption says
// which way the hotkey works (HotkeyWay), and only what was confirmed.

#include "app/hotkey/HotkeyRules.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QTimer;
class QWidget;

namespace sw {

class TGlobalHotkey;
class TGlobalShortcutsPortal;

class THotkey : public QObject {
    Q_OBJECT

public:
    // `shortcut` is pmoShortcut; the dialog centres on `window`.
    THotkey(QAction* shortcut, QWidget* window, QObject* parent);

    // The hotkey the menu item's Tag holds, 0 for none.
    int Code() const;
    // The hotkey as the caption shows it between its parentheses: the way
    // it works with the key the desktop really bound, or the code's text;
    // "" for none.
    QString ShownText() const;
    THotkeyWay Way() const;
    // Takes the hotkey of the Tag (a refused grab goes unreported; the
    // portal answers later and emits HotkeyChanged again) and emits
    // HotkeyChanged.
    void UpdateHotkey();
    void Unregister();
    // Runs the hotkey dialog and takes its answer.
    void pmoShortcutClick();
    // FHotkeyDialogOpen: presses are ignored while the dialog is open.
    bool DialogOpen() const { return FHotkeyDialogOpen; }

    // How a press evaluates text (in the window's result format), and how it
    // brings the window back.
    void SetEvaluator(TEvaluator evaluate) { FEvaluate = std::move(evaluate); }
    void SetRestore(std::function<void()> restore) { FRestore = std::move(restore); }
    // A press of the hotkey, from the grab, the portal or `sumwright --evaluate-clipboard`.
    void WMHotKey();
    // Replaces the system clipboard's text by its result, beeping when it does.
    TClipboardOutcome EvaluateClipboard();

signals:
    void HotkeyChanged(int code);
    // What a press while the window shows is to say: the result put on the
    // clipboard, or "not evaluated".
    void Announcement(const QString& text);

private:
    void BindThroughPortal(int code);
    // The key as the desktop confirmed it, otherwise the code's text.
    QString KeyText() const;
    void OnDesktopBound();
    void OnDesktopLost();
    void OnDesktopSilent();
    void AnnounceWay();

    QAction* pmoShortcut = nullptr;
    QWidget* FWindow = nullptr;
    bool FWaylandSession = false;
    bool FX11Window = false;
    TGlobalHotkey* FGrab = nullptr;
    TGlobalShortcutsPortal* FPortal = nullptr;
    QTimer* FConfirmWait = nullptr;
    bool FAskingDesktop = false;
    QString FAnnounced;
    bool FHotkeyDialogOpen = false;
    TEvaluator FEvaluate;
    std::function<void()> FRestore;
};

}  // namespace sw
