// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hotkey/ClipboardEvaluation.h"

#include "controls/Beep.h"
#include "controls/ErrorReport.h"
#include "platform/ClipboardText.h"
#include "platform/Trace.h"
#include "util/Exception.h"

#include <exception>

namespace sw {
namespace {

// Carries out on the real clipboard what the rules in HotkeyRules decide. A hotkey press reads the
// text, lets HotkeyPressStep choose, and may pass the text on to ReplaceClipboardText, which
// evaluates it, writes the result and sounds the outcome. The outcome then decides whether the
// window comes back, and its name goes into the trace.
const char* OutcomeName(TClipboardOutcome outcome) {
    switch (outcome) {
        case TClipboardOutcome::Unchanged: return "unchanged";
        case TClipboardOutcome::Replaced: return "replaced";
        case TClipboardOutcome::Failed: return "failed";
    }
    return "failed";
}

}  // namespace

std::optional<std::string> ClipboardText() { return ReadClipboardText(kClipboardReadLimit, kMaxClipboardExpression); }

TClipboardOutcome ReplaceClipboardText(const std::string& text, const TEvaluator& evaluate) {
    try {
        const TClipboardEvaluation evaluation = EvaluateClipboardText(text, evaluate);
        // A refused write is thrown to the handler below, so it is reported and returned as
        // Failed, without the success sound.
        if (evaluation.Outcome == TClipboardOutcome::Replaced && !WriteClipboardText(evaluation.Result))
            throw Exception("The result could not be put on the clipboard: the display refused it.");
        if (evaluation.Outcome == TClipboardOutcome::Replaced) Beep(TBeep::Success);
        if (evaluation.Outcome == TClipboardOutcome::Failed) Beep(TBeep::Exclamation);
        return evaluation.Outcome;
    } catch (const std::exception& error) {
        // Ends here rather than in the caller: PressHotkey gets Failed like any other outcome,
        // does not restore the window and still writes its trace line.
        ReportApplicationError(QString::fromUtf8(error.what()));
        return TClipboardOutcome::Failed;
    }
}

void PressHotkey(bool dialogOpen, const TEvaluator& evaluate, const std::function<void()>& restore) {
    // While the dialog is open the clipboard is not even asked.
    const std::optional<std::string> text = dialogOpen ? std::nullopt : ClipboardText();
    switch (HotkeyPressStep(dialogOpen, text && !text->empty())) {
        case THotkeyStep::Ignore: Trace("hotkey pressed: ignored"); return;
        case THotkeyStep::Restore:
            restore();
            Trace("hotkey pressed: restored");
            return;
        case THotkeyStep::EvaluateClipboard: {
            // This step is chosen only when text holds a value that is not empty, so it can be
            // dereferenced.
            const TClipboardOutcome outcome = ReplaceClipboardText(*text, evaluate);
            if (RestoresAfterEvaluation(outcome)) restore();
            Trace("hotkey pressed: ", OutcomeName(outcome));
            return;
        }
    }
}

}  // namespace sw
