#include "app/hotkey/ClipboardEvaluation.h"

#include "controls/Beep.h"
#include "controls/ErrorReport.h"
#include "platform/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

#include <exception>

namespace sw {

std::optional<std::string> ClipboardText() { return ReadClipboardText(kClipboardReadLimit, kMaxClipboardExpression); }

TClipboardOutcome ReplaceClipboardText(const std::string& text, const TEvaluator& evaluate) {
    try {
        const TClipboardEvaluation evaluation = EvaluateClipboardText(text, evaluate);
        if (evaluation.Outcome == TClipboardOutcome::Replaced)
            QGuiApplication::clipboard()->setText(QString::fromStdString(evaluation.Result), QClipboard::Clipboard);
        // The exclamation for a failure: on this platform the same beep as the default one.
        if (evaluation.Outcome != TClipboardOutcome::Unchanged) DefaultBeep();
        return evaluation.Outcome;
    } catch (const std::exception& error) {
        ReportApplicationError(QString::fromUtf8(error.what()));
        return TClipboardOutcome::Failed;
    }
}

void PressHotkey(bool dialogOpen, const TEvaluator& evaluate, const std::function<void()>& restore) {
    // While the dialog is open the clipboard is not even asked.
    const std::optional<std::string> text = dialogOpen ? std::nullopt : ClipboardText();
    switch (HotkeyPressStep(dialogOpen, text && !text->empty())) {
        case THotkeyStep::Ignore: return;
        case THotkeyStep::Restore: restore(); return;
        case THotkeyStep::EvaluateClipboard:
            if (RestoresAfterEvaluation(ReplaceClipboardText(*text, evaluate))) restore();
            return;
    }
}

}  // namespace sw
