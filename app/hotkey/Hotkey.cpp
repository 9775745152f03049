#include "app/hotkey/Hotkey.h"

#include "app/hotkey/ClipboardEvaluation.h"
#include "app/hotkey/HotkeyDialog.h"
#include "platform/GlobalHotkey.h"
#include "platform/GlobalShortcutsPortal.h"
#include "platform/SessionPlatform.h"
#include "platform/VirtualKeys.h"

#include <QAction>
#include <QGuiApplication>
#include <QVariant>

#include <cstdio>

namespace sw {

THotkey::THotkey(QAction* shortcut, QWidget* window, QObject* parent)
    : QObject(parent), pmoShortcut(shortcut), FWindow(window), FGrab(new TGlobalHotkey(this)) {
    connect(pmoShortcut, &QAction::triggered, this, &THotkey::pmoShortcutClick);
    connect(FGrab, &TGlobalHotkey::Pressed, this, &THotkey::WMHotKey);
    FWaylandSession = IsWaylandSession(CurrentSessionEnvironment());
    const QString platform = QGuiApplication::platformName();
    const bool x11Window = platform == "xcb";
    // Only a window on the session's display asks the session bus: an X11
    // start stays as quick as it was, and an offscreen test run binds no key
    // in the desktop it runs in.
    const bool onDisplay = x11Window || platform.startsWith("wayland");
    const bool portal = FWaylandSession && onDisplay && TGlobalShortcutsPortal::Available();
    FPath = ChooseHotkeyPath(FWaylandSession, x11Window, portal);
    if (FPath != THotkeyPath::Portal) return;
    FPortal = new TGlobalShortcutsPortal(QGuiApplication::desktopFileName(), this);
    connect(FPortal, &TGlobalShortcutsPortal::Activated, this, &THotkey::WMHotKey);
    connect(FPortal, &TGlobalShortcutsPortal::TriggerChanged, this, [this] { emit HotkeyChanged(Code()); });
    connect(FPortal, &TGlobalShortcutsPortal::Failed, this,
            [](const QString& message) { std::fprintf(stderr, "sumwright: %s\n", qPrintable(message)); });
}

int THotkey::Code() const { return HotkeyFromStoredCode(pmoShortcut->property("Tag").toInt()); }

QString THotkey::ShownText() const {
    const int code = Code();
    if (code == 0) return {};
    if (FPortal && !FPortal->BoundTrigger().isEmpty()) return FPortal->BoundTrigger();
    return ShortcutCodeText(code);
}

void THotkey::UpdateHotkey() {
    const int code = Code();
    if (FPath == THotkeyPath::Portal)
        BindThroughPortal(code);
    else if (code != 0 && FPath == THotkeyPath::X11Grab)
        FGrab->Register(code);
    emit HotkeyChanged(code);
}

void THotkey::BindThroughPortal(int code) {
    if (code == 0) {
        FPortal->Unbind();
        return;
    }
    const std::string trigger = PortalTrigger(code, TGlobalShortcutsPortal::KeyName(code & 0xFF));
    if (trigger.empty()) {
        FPortal->Unbind();
        std::fprintf(stderr, "sumwright: the desktop cannot bind %s: the key has no name it knows\n",
                     qPrintable(ShortcutCodeText(code)));
        return;
    }
    FPortal->Bind(QString::fromStdString(trigger), "Evaluate the clipboard");
}

void THotkey::Unregister() {
    FGrab->Unregister();
    if (FPortal) FPortal->Unbind();
}

void THotkey::WMHotKey() { PressHotkey(FHotkeyDialogOpen, FEvaluate, FRestore); }

TClipboardOutcome THotkey::EvaluateClipboard() { return ReplaceClipboardText(ClipboardText().value_or(""), FEvaluate); }

void THotkey::pmoShortcutClick() {
    struct TDialogMark {
        bool& Open;
        explicit TDialogMark(bool& open) : Open(open) { Open = true; }
        ~TDialogMark() { Open = false; }
    } mark(FHotkeyDialogOpen);
    const QString shown = ShownText();
    // Let go of the key while the dialog is open, so that the dialog sees
    // the combination held now when the user presses it again.
    Unregister();
    int newCode = 0;
    if (ExecuteHotkeyDialog(Code(), newCode, FWindow, shown,
                            QString::fromStdString(HotkeyPathNote(FPath, FWaylandSession))))
        pmoShortcut->setProperty("Tag", AcceptedHotkeyCode(newCode));
    UpdateHotkey();
}

}  // namespace sw
