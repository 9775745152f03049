#pragma once
// THotkey: the global hotkey of the main window. The code lives in the Tag
// of the menu item pmoShortcut (saved as pmoShortcut.Tag); UpdateHotkey
// takes it system-wide and announces it for the caption and the tray hint,
// and the menu item opens the hotkey dialog. A press (WMHotKey) evaluates
// the clipboard, or brings the window back, by the rules in HotkeyRules.h.
// How the key is taken is chosen once, from the session: an X11 grab, the
// desktop's portal on a Wayland session that offers it, or neither
// (ChooseHotkeyPath).

#include "app/hotkey/HotkeyRules.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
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
    // The hotkey as the caption shows it: the key the desktop really bound
    // when its portal says so, otherwise the code's text; "" for none.
    QString ShownText() const;
    THotkeyPath Path() const { return FPath; }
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

private:
    void BindThroughPortal(int code);

    QAction* pmoShortcut = nullptr;
    QWidget* FWindow = nullptr;
    THotkeyPath FPath = THotkeyPath::X11Grab;
    bool FWaylandSession = false;
    TGlobalHotkey* FGrab = nullptr;
    TGlobalShortcutsPortal* FPortal = nullptr;
    bool FHotkeyDialogOpen = false;
    TEvaluator FEvaluate;
    std::function<void()> FRestore;
};

}  // namespace sw
