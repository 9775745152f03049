#pragma once
// THotkey: the global hotkey of the main window. The code lives in the Tag
// of the menu item pmoShortcut (saved as pmoShortcut.Tag); UpdateHotkey
// grabs it system-wide and announces it for the caption and the tray hint,
// and the menu item opens the hotkey dialog. A press (WMHotKey) evaluates
// the clipboard, or brings the window back, by the rules in HotkeyRules.h.

#include "app/hotkey/HotkeyRules.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace sw {

class TGlobalHotkey;

class THotkey : public QObject {
    Q_OBJECT

public:
    // `shortcut` is pmoShortcut; the dialog centres on `window`.
    THotkey(QAction* shortcut, QWidget* window, QObject* parent);

    // The hotkey the menu item's Tag holds, 0 for none.
    int Code() const;
    // Grabs the hotkey of the Tag (a refused grab goes unreported) and
    // emits HotkeyChanged.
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
    // A press of the hotkey, from the grab or from `sumwright --evaluate-clipboard`.
    void WMHotKey();
    // Replaces the system clipboard's text by its result, beeping when it does.
    TClipboardOutcome EvaluateClipboard();

signals:
    void HotkeyChanged(int code);

private:
    QAction* pmoShortcut = nullptr;
    QWidget* FWindow = nullptr;
    TGlobalHotkey* FGrab = nullptr;
    bool FHotkeyDialogOpen = false;
    TEvaluator FEvaluate;
    std::function<void()> FRestore;
};

}  // namespace sw
