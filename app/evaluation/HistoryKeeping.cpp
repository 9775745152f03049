// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/evaluation/HistoryKeeping.h"

#include "app/evaluation/Evaluation.h"
#include "controls/ErrorReport.h"
#include "util/Exception.h"

#include <utility>

namespace sw {

// Writes the panes to the history file only when they differ from the lines last read or written.
// Restore fills FWritten, Save compares the panes with it, and Clear resets it. FDeleted stops
// repeated removals while Keep History stays off.
THistoryKeeping::THistoryKeeping(TEvaluation& evaluation, std::string path, QObject* parent)
    : QObject(parent), FEvaluation(evaluation), FPath(std::move(path)) {}

void THistoryKeeping::Restore() {
    std::string refusal;
    FWritten = ReadHistory(FPath, &refusal);
    FEvaluation.RestoreHistory(*FWritten);
    if (!refusal.empty()) ReportFileError(QString::fromStdString(refusal));
}

void THistoryKeeping::Save(bool keepHistory) {
    if (!keepHistory) {
        // Both marks change before the removal, so a file that cannot be removed raises once, not
        // at every save.
        if (std::exchange(FWritten, std::nullopt) || !FDeleted) {
            FDeleted = true;
            DeleteHistory(FPath);
        }
        return;
    }
    THistoryLines lines = FEvaluation.HistoryLines();
    if (FWritten == lines) return;
    FDeleted = false;
    // Marked written first: a file that cannot be written is reported once, not at every save.
    FWritten = std::move(lines);
    WriteHistory(FPath, *FWritten);
}

void THistoryKeeping::Clear() {
    if (!FEvaluation.ConfirmClearHistory()) return;
    FEvaluation.ClearHistory();
    try {
        DeleteHistory(FPath);
        // Skipped when the removal fails: FWritten then keeps its old lines, and a later save with
        // Keep History on can still notice the change.
        FWritten = THistoryLines{};
    } catch (const Exception& error) {
        ReportFileError(QString::fromStdString(error.Message()));
    }
}

}  // namespace sw
