// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hotkey/Hotkey.h"

#include "app/hotkey/ClipboardEvaluation.h"
#include "app/hotkey/HotkeyDialog.h"
#include "platform/GlobalHotkey.h"
#include "platform/GlobalShortcutsPortal.h"
#include "platform/Logging.h"
#include "platform/SessionPlatform.h"
#include "platform/Trace.h"
#include "platform/VirtualKeys.h"

#include <QAction>
#include <QGuiApplication>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <optional>
#include <string>

namespace sw {

namespace {

// How long the desktop has to confirm a binding before the hotkey is shown
// as working the other way (the X11 grab on XWayland, or not at all). A
// later confirmation still counts.
constexpr std::chrono::milliseconds kDesktopConfirmLimit{5000};

}  // namespace

THotkey::THotkey(QAction* shortcut, QWidget* window, QObject* parent)
    : QObject(parent),
      pmoShortcut(shortcut),
      FWindow(window),
      FGrab(new TGlobalHotkey(this)),
      FConfirmWait(new QTimer(this)) {
    connect(pmoShortcut, &QAction::triggered, this, &THotkey::pmoShortcutClick);
    connect(FGrab, &TGlobalHotkey::Pressed, this, &THotkey::WMHotKey);
    FConfirmWait->setSingleShot(true);
    FConfirmWait->setInterval(kDesktopConfirmLimit);
    connect(FConfirmWait, &QTimer::timeout, this, &THotkey::OnDesktopSilent);
    FWaylandSession = IsWaylandSession(CurrentSessionEnvironment());
    const QString platform = QGuiApplication::platformName();
    FX11Window = platform == "xcb";
    // Only a window on the session's display asks the session bus: an X11
    // start stays as quick as it was, and an offscreen test run binds no key
    // in the desktop it runs in.
    const bool onDisplay = FX11Window || platform.startsWith("wayland");
    if (!FWaylandSession || !onDisplay) return;
    FPortal = new TGlobalShortcutsPortal(QGuiApplication::desktopFileName(), this);
    connect(FPortal, &TGlobalShortcutsPortal::Activated, this, &THotkey::WMHotKey);
    connect(FPortal, &TGlobalShortcutsPortal::Bound, this, &THotkey::OnDesktopBound);
    connect(FPortal, &TGlobalShortcutsPortal::Lost, this, &THotkey::OnDesktopLost);
}

// A missing Tag reads as 0, and a code that is not allowed becomes 0 too, so both mean no hotkey.
int THotkey::Code() const { return HotkeyFromStoredCode(pmoShortcut->property("Tag").toInt()); }

THotkeyWay THotkey::Way() const {
    return HotkeyWay(Code(), FWaylandSession, FGrab->RegisteredCode() != 0,
                     FPortal && !FPortal->BoundTrigger().isEmpty(), FAskingDesktop);
}

QString THotkey::KeyText() const {
    if (FPortal && !FPortal->BoundTrigger().isEmpty()) return FPortal->BoundTrigger();
    return ShortcutCodeText(Code());
}

QString THotkey::ShownText() const { return QString::fromStdString(HotkeyWayCaption(Way(), KeyText().toStdString())); }

void THotkey::UpdateHotkey() {
    const int code = Code();
    Unregister();
    // On XWayland the grab works at once, for X11 windows in focus; the
    // desktop's binding replaces it once confirmed.
    if (code != 0 && FX11Window && !FGrab->Register(code))
        qCWarning(lcHotkey).noquote() << "cannot take the hotkey" << ShortcutCodeText(code)
                                      << "- another program holds it, or its key is not on the keyboard";
    if (code != 0 && FPortal) BindThroughPortal(code);
    AnnounceWay();
}

void THotkey::BindThroughPortal(int code) {
    const std::string trigger = PortalTrigger(code, TGlobalShortcutsPortal::KeyName(code & 0xFF));
    if (trigger.empty()) {
        qCWarning(lcHotkey) << "the desktop cannot bind" << ShortcutCodeText(code) << ": the key has no name it knows";
        return;
    }
    FAskingDesktop = true;
    FConfirmWait->start();
    FPortal->Bind(QString::fromStdString(trigger), "Evaluate the clipboard");
}

void THotkey::OnDesktopBound() {
    FAskingDesktop = false;
    FConfirmWait->stop();
    // The desktop takes the key before any window sees it.
    FGrab->Unregister();
    AnnounceWay();
}

void THotkey::OnDesktopLost() {
    FAskingDesktop = false;
    FConfirmWait->stop();
    const int code = Code();
    if (code != 0 && FX11Window && FGrab->RegisteredCode() == 0) FGrab->Register(code);
    AnnounceWay();
}

void THotkey::OnDesktopSilent() {
    qCWarning(lcHotkey) << "the desktop did not confirm the hotkey within" << kDesktopConfirmLimit.count() << "ms";
    FAskingDesktop = false;
    AnnounceWay();
}

void THotkey::AnnounceWay() {
    const QString shown = ShownText();
    if (shown != FAnnounced) {
        FAnnounced = shown;
        Trace("hotkey way: ", shown.toStdString());
    }
    emit HotkeyChanged(Code());
}

void THotkey::Unregister() {
    FGrab->Unregister();
    FConfirmWait->stop();
    FAskingDesktop = false;
    if (FPortal) FPortal->Unbind();
}

void THotkey::WMHotKey() {
    bool evaluated = false;
    std::optional<std::string> result;
    const TEvaluator evaluate = [this, &evaluated, &result](const std::string& text) {
        evaluated = true;
        result = FEvaluate(text);
        return *result;
    };
    PressHotkey(FHotkeyDialogOpen, evaluate, FRestore);
    if (evaluated) emit Announcement(result ? QString::fromStdString(*result) : QString("not evaluated"));
}

TClipboardOutcome THotkey::EvaluateClipboard() { return ReplaceClipboardText(ClipboardText().value_or(""), FEvaluate); }

void THotkey::pmoShortcutClick() {
    struct TDialogMark {
        bool& Open;
        explicit TDialogMark(bool& open) : Open(open) { Open = true; }
        ~TDialogMark() { Open = false; }
    } mark(FHotkeyDialogOpen);
    const QString shown = Code() == 0 ? QString() : KeyText();
    const QString note = QString::fromStdString(HotkeyWayNote(Way(), shown.toStdString()));
    // Let go of the key while the dialog is open, so that the dialog sees
    // the combination held now when the user presses it again.
    Unregister();
    int newCode = 0;
    if (ExecuteHotkeyDialog(Code(), newCode, FWindow, shown, note))
        pmoShortcut->setProperty("Tag", AcceptedHotkeyCode(newCode));
    UpdateHotkey();
}

}  // namespace sw
