#include "app/hotkey/HotkeyRules.h"

#include "app/evaluation/InputWorkflow.h"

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
