// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hotkey/HotkeyRules.h"

#include "app/input/InputRules.h"

#include <cctype>
#include <exception>

namespace sw {
namespace {

// Makes the decisions for the hotkey, its dialog and the clipboard, while the callers pass in the
// state and act on the answer. A hotkey code is a virtual key in the low byte plus modifier bits:
// ShortcutCode builds it, IsAllowedShortcutCode checks it and PortalTrigger spells it out.
// HotkeyWay picks the state that the caption and the note put into words. The dialog records the
// plain space bar for no hotkey, which AcceptedHotkeyCode later turns into 0.
constexpr int kModifierBits = kShortcutShift | kShortcutCtrl | kShortcutAlt;

}  // namespace

// Zero passes as no hotkey. Otherwise the low byte must name a key, so modifiers alone are
// refused, and so is a code with any bit outside the key byte and the three modifiers.
bool IsAllowedShortcutCode(int code) {
    if (code == 0) return true;
    return (code & 0xFF) != 0 && (code & ~(0xFF | kModifierBits)) == 0;
}

int HotkeyFromStoredCode(int code) { return IsAllowedShortcutCode(code) ? code : 0; }

int ShortcutCode(int key, ShiftState shift) {
    int code = key & 0xFF;
    if (shift & ssShift) code |= kShortcutShift;
    if (shift & ssCtrl) code |= kShortcutCtrl;
    if (shift & ssAlt) code |= kShortcutAlt;
    return code;
}

// The order of the tests sets the priority. A confirmed binding wins over a grab, and a held grab
// wins over a pending request, so on XWayland the caption shows the grab while the desktop is
// still being asked.
THotkeyWay HotkeyWay(int code, bool waylandSession, bool grabHeld, bool desktopConfirmed, bool desktopAsked) {
    if (code == 0) return THotkeyWay::None;
    if (desktopConfirmed) return THotkeyWay::DesktopBound;
    if (!waylandSession) return THotkeyWay::X11Grab;
    if (grabHeld) return THotkeyWay::XWaylandGrab;
    return desktopAsked ? THotkeyWay::AskingDesktop : THotkeyWay::NotAvailable;
}

namespace {

constexpr const char* kBindByHand = "bind a desktop shortcut to sumwright --evaluate-clipboard";
constexpr const char* kX11Side = "works while a program of this desktop's X11 side has the focus";

}  // namespace

std::string HotkeyWayCaption(THotkeyWay way, const std::string& keyText) {
    switch (way) {
        case THotkeyWay::None: return {};
        case THotkeyWay::X11Grab: return keyText;
        case THotkeyWay::DesktopBound: return "bound by the desktop: " + keyText;
        case THotkeyWay::XWaylandGrab: return keyText + " " + kX11Side;
        case THotkeyWay::AskingDesktop: return keyText + ": asking the desktop";
        case THotkeyWay::NotAvailable: return keyText + " not available; " + kBindByHand;
    }
    return {};
}

std::string HotkeyWayNote(THotkeyWay way, const std::string& keyText) {
    switch (way) {
        case THotkeyWay::None:
        case THotkeyWay::X11Grab: return {};
        case THotkeyWay::DesktopBound:
            return "The hotkey is bound by the desktop: " + keyText +
                   ". The desktop may ask you to confirm a new hotkey, or bind another key.";
        case THotkeyWay::XWaylandGrab:
            return "The hotkey " + keyText + " " + kX11Side + ". To use it everywhere, " + kBindByHand + ".";
        case THotkeyWay::AskingDesktop:
            return "The desktop has not yet confirmed the hotkey " + keyText + "; until it does, it does nothing.";
        case THotkeyWay::NotAvailable:
            return "The hotkey " + keyText + " is not available on this desktop; " + kBindByHand + ".";
    }
    return {};
}

std::string PortalTrigger(int code, const std::string& keyName) {
    // The empty result tells the caller that there is nothing to bind.
    if (keyName.empty()) return {};
    std::string trigger;
    if (code & kShortcutCtrl) trigger += "CTRL+";
    if (code & kShortcutAlt) trigger += "ALT+";
    if (code & kShortcutShift) trigger += "SHIFT+";
    // A single letter is put in upper case, so Ctrl and Shift with key name a give CTRL+SHIFT+A;
    // longer names keep their spelling. The cast is needed because toupper is undefined for
    // negative char values.
    if (keyName.size() == 1)
        trigger += char(std::toupper(static_cast<unsigned char>(keyName[0])));
    else
        trigger += keyName;
    return trigger;
}

THotkeyStep HotkeyPressStep(bool dialogOpen, bool clipboardHasText) {
    if (dialogOpen) return THotkeyStep::Ignore;
    return clipboardHasText ? THotkeyStep::EvaluateClipboard : THotkeyStep::Restore;
}

bool RestoresAfterEvaluation(TClipboardOutcome outcome) { return outcome == TClipboardOutcome::Unchanged; }

TClipboardEvaluation EvaluateClipboardText(const std::string& text, const TEvaluator& evaluate) {
    TClipboardEvaluation evaluation;
    // Counts bytes, and a text of exactly the limit is still evaluated.
    if (text.size() > kMaxClipboardExpression) return evaluation;
    try {
        evaluation.Result = evaluate(text);
    } catch (const std::exception& error) {
        // An engine error only means that the text could not be evaluated, so it becomes an
        // outcome; other errors go on to ReplaceClipboardText, which reports them.
        if (IsEngineError(error)) return evaluation;
        throw;
    }
    // If 1+1 evaluates to 2 the outcome is Replaced; if the text 2 evaluates to 2 it is Unchanged,
    // and a hotkey press then restores the window.
    evaluation.Outcome = evaluation.Result == text ? TClipboardOutcome::Unchanged : TClipboardOutcome::Replaced;
    return evaluation;
}

THotkeyDialogKey HotkeyDialogKeyDown(int key, ShiftState shift, bool newShown) {
    // A modifier key counts as held while it is pressed, whether or not the
    // platform's event says so already.
    if (key == kVkShift)
        shift |= ssShift;
    else if (key == kVkControl)
        shift |= ssCtrl;
    else if (key == kVkMenu)
        shift |= ssAlt;
    // Taken after the adjustment above, so a modifier key pressed by itself is not plain.
    const bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
    // Enter before any combination was pressed cancels, as accepting would hand over code 0 and
    // drop the current hotkey.
    if (plain && key == kVkReturn)
        return {newShown ? THotkeyDialogAction::Accept : THotkeyDialogAction::Cancel, 0, false};
    if (plain && (key == kVkEscape || key == kVkF3)) return {THotkeyDialogAction::Cancel, 0, false};
    // The space bar disables only without modifiers, so Ctrl+Space is recorded as a combination;
    // the other three keys disable whatever is held.
    const bool disables = (plain && key == kVkSpace) || key == kVkLWin || key == kVkRWin || key == kVkApps;
    if (disables) return {THotkeyDialogAction::Record, kVkSpace, true};
    return {THotkeyDialogAction::Record, ShortcutCode(key, shift), false};
}

// Only the bare space code matches; with a modifier bit added, the space bar stays a usable
// hotkey.
int AcceptedHotkeyCode(int newCode) { return newCode == kVkSpace ? 0 : newCode; }

}  // namespace sw
