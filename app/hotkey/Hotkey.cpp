#include "app/hotkey/Hotkey.h"

#include "app/hotkey/ClipboardEvaluation.h"
#include "app/hotkey/HotkeyDialog.h"
#include "platform/GlobalHotkey.h"

#include <QAction>
#include <QVariant>

namespace sw {

THotkey::THotkey(QAction* shortcut, QWidget* window, QObject* parent)
    : QObject(parent), pmoShortcut(shortcut), FWindow(window), FGrab(new TGlobalHotkey(this)) {
    connect(pmoShortcut, &QAction::triggered, this, &THotkey::pmoShortcutClick);
    connect(FGrab, &TGlobalHotkey::Pressed, this, &THotkey::WMHotKey);
}

int THotkey::Code() const { return HotkeyFromStoredCode(pmoShortcut->property("Tag").toInt()); }

void THotkey::UpdateHotkey() {
    const int code = Code();
    if (code != 0) FGrab->Register(code);
    emit HotkeyChanged(code);
}

void THotkey::Unregister() { FGrab->Unregister(); }

void THotkey::WMHotKey() { PressHotkey(FHotkeyDialogOpen, FEvaluate, FRestore); }

TClipboardOutcome THotkey::EvaluateClipboard() { return ReplaceClipboardText(ClipboardText().value_or(""), FEvaluate); }

void THotkey::pmoShortcutClick() {
    struct TDialogMark {
        bool& Open;
        explicit TDialogMark(bool& open) : Open(open) { Open = true; }
        ~TDialogMark() { Open = false; }
    } mark(FHotkeyDialogOpen);
    // Let go of the key while the dialog is open, so that the dialog sees
    // the combination held now when the user presses it again.
    FGrab->Unregister();
    int newCode = 0;
    if (ExecuteHotkeyDialog(Code(), newCode, FWindow)) pmoShortcut->setProperty("Tag", AcceptedHotkeyCode(newCode));
    UpdateHotkey();
}

}  // namespace sw
