#include "app/hotkey/HotkeyRules.h"

#include "app/input/InputRules.h"

#include <cctype>
#include <exception>

namespace sw {
namespace {

constexpr int kModifierBits = kShortcutShift | kShortcutCtrl | kShortcutAlt;

}  // namespace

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

THotkeyPath ChooseHotkeyPath(bool waylandSession, bool x11Window, bool portalOffersShortcuts) {
    if (waylandSession && portalOffersShortcuts) return THotkeyPath::Portal;
    return x11Window ? THotkeyPath::X11Grab : THotkeyPath::BindByHand;
}

std::string HotkeyPathNote(THotkeyPath path, bool waylandSession) {
    constexpr const char* kBindByHand =
        "bind the command \"sumwright --evaluate-clipboard\" to a key in the desktop's own keyboard "
        "shortcut settings.";
    switch (path) {
        case THotkeyPath::X11Grab:
            if (!waylandSession) return {};
            return std::string(
                       "On this Wayland desktop the hotkey works only while an X11 window has the focus. "
                       "To use it everywhere, ") +
                   kBindByHand;
        case THotkeyPath::Portal:
            return "The desktop binds the hotkey and may ask you to confirm it or choose another key; the "
                   "title shows the key it bound.";
        case THotkeyPath::BindByHand:
            if (!waylandSession)
                return std::string("The hotkey cannot be taken on this display. Instead, ") + kBindByHand;
            return std::string(
                       "This Wayland desktop has no XWayland: the window cannot stay on top and the "
                       "hotkey cannot be taken here. Instead, ") +
                   kBindByHand;
    }
    return {};
}

std::string PortalTrigger(int code, const std::string& keyName) {
    if (keyName.empty()) return {};
    std::string trigger;
    if (code & kShortcutCtrl) trigger += "CTRL+";
    if (code & kShortcutAlt) trigger += "ALT+";
    if (code & kShortcutShift) trigger += "SHIFT+";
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
    if (text.size() > kMaxClipboardExpression) return evaluation;
    try {
        evaluation.Result = evaluate(text);
    } catch (const std::exception& error) {
        if (IsEngineError(error)) return evaluation;
        throw;
    }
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
    const bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
    if (plain && key == kVkReturn)
        return {newShown ? THotkeyDialogAction::Accept : THotkeyDialogAction::Cancel, 0, false};
    if (plain && (key == kVkEscape || key == kVkF3)) return {THotkeyDialogAction::Cancel, 0, false};
    const bool disables = (plain && key == kVkSpace) || key == kVkLWin || key == kVkRWin || key == kVkApps;
    if (disables) return {THotkeyDialogAction::Record, kVkSpace, true};
    return {THotkeyDialogAction::Record, ShortcutCode(key, shift), false};
}

int AcceptedHotkeyCode(int newCode) { return newCode == kVkSpace ? 0 : newCode; }

}  // namespace sw
