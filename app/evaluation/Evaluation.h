// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEvaluation, the input line's workflow. Enter in edtInput reaches
// edtInputKeyDown, which calls Calculate: the trimmed text goes into memEnt,
// the engine evaluates it in the chosen result format, the result goes into
// memRes and the status line (lblResult, with the "(more)" arrow imgArrow
// when it does not fit; an engine error in lblError instead). The engine asks
// ResolveOperand for the names it does not know. The rules (Enter twice, the
// history walk, continue-with-result, the names) are in InputRules.h; the
// result formats in engine/ResultFormat.h.
// With the Decimal Comma option the user types and reads ",": typed texts are
// converted on their way to the engine, results on their way out, while the
// last result is kept as the engine wrote it.

#include "app/evaluation/HistoryFile.h"
#include "app/input/InputRules.h"
#include "engine/ResultFormat.h"
#include "util/DecimalComma.h"
#include "util/Keys.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QWidget;

namespace sw {

class TQelEdit;
class TQelImage;
class TQelLabel;
class TQelMemo;
class TQelSumwright;
class TQelUnitCategories;

class TEvaluation : public QObject {
    Q_OBJECT

public:
    // The controls evaluation reads and fills.
    struct TControls {
        TQelEdit* Input = nullptr;       // edtInput
        TQelMemo* Results = nullptr;     // memRes
        TQelMemo* Entries = nullptr;     // memEnt
        QWidget* StatusLine = nullptr;   // pnlInfo2, whose width the result must fit
        TQelLabel* Result = nullptr;     // lblResult
        TQelLabel* Error = nullptr;      // lblError
        TQelImage* MoreArrow = nullptr;  // imgArrow
    };
    // Each result format's item in the main menu and in the tray menu.
    struct TFormatItems {
        TResultFormat Format = TResultFormat::Decimal;
        QAction* Main = nullptr;
        QAction* Tray = nullptr;
    };
    using TFormatRows = std::array<TFormatItems, 4>;
    using UrlOpener = std::function<bool(const QUrl&)>;
    using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;
    using EntriesSource = std::function<std::vector<std::string>()>;

    TEvaluation(const TControls& controls, const TFormatRows& formats, QObject* parent);
    ~TEvaluation() override;

    // The unit catalogue, for the categories panel.
    TQelUnitCategories& UnitCategories();
    // Made once the splash is up, with the options the evaluation reads: the
    // whole:part divisor and the scientific notation.
    void CreateEngine(int eachesSize, const std::string& scientificNotation);
    // Where the operand hook finds custom variables and clipboard entries.
    void SetOperandSources(VariableLookup variable, EntriesSource clipboardEntries);
    // Opens the support mail link of the unrecognised-error report; the
    // desktop's handler by default, a recorder in tests.
    void SetUrlOpener(UrlOpener opener) { FOpenUrl = std::move(opener); }

    // The engine's result for `text` in the chosen result format; raises what
    // the engine raises. Changes nothing in the window.
    std::string EvaluateFormatted(const std::string& text);
    // The same for a text the user wrote (the hotkey's clipboard text), read
    // and answered with the decimal point the window shows.
    std::string EvaluateTyped(const std::string& text);
    // The Decimal Comma option changed: the result shown reads in the new way;
    // the panes keep their lines as they were added.
    void SetDecimalPoint(TDecimalPoint point);
    const TDecimalPoint& DecimalPoint() const { return FDecimalPoint; }
    // Evaluates the input line; true when the caller is to select the whole input.
    bool Calculate();
    // The keypad's "=": evaluates and leaves the caret at the end.
    void CalculateFromKeypad();
    // Something the last expression depends on changed (a variable, a unit):
    // the next Enter evaluates it again.
    void MarkRecalcNeeded() { FRecalcNeeded = true; }
    // After the state storage restored the check marks: the main menu's
    // checked row counts, as a hand-edited file may check different rows.
    void RestoreResultFormat();
    // A message of the window's own (not an evaluation's) in the status line,
    // in the error's place and colour; the last result is kept.
    void ShowNotice(const QString& notice);
    // The status line's width changed: the "(more)" arrow follows.
    void pnlInfoResize();

    // A text too long for the input line was refused: the status line says so.
    void ShowTextRefused();

    // Both panes' lines, oldest first, as shown.
    THistoryLines HistoryLines() const;
    // The panes take `lines`; Up then recalls the newest entry first.
    void RestoreHistory(const THistoryLines& lines);
    // Both panes empty; the result shown stays.
    void ClearHistory();
    // Asks "Clear the history of both panes? ..." with No as the default;
    // true when the user answered Yes.
    bool ConfirmClearHistory();

    void edtInputKeyDown(int& key, ShiftState shift);
    // An input method's text about to go into the input line: its first
    // character goes through continue-with-result like a typed key.
    void edtInputComposing(const QString& text);
    // Ctrl+Enter anywhere in the window goes back to the input line.
    void KeyDownCtrlEnter(int& key, ShiftState shift);
    // A result format picked in either menu; converts the shown result.
    void pmoResultClick(QAction* sender);

    TResultFormat ResultFormat() const { return FResultFormat; }
    const std::string& LastExpression() const { return FLastExpression; }
    // The last result in the engine's form ("." as the decimal point).
    const std::string& LastResult() const { return FLastResult; }
    bool RecalcNeeded() const { return FRecalcNeeded; }
    const THistoryWalk& History() const { return FHistory; }

signals:
    // A result format was chosen and the shown result converted to it.
    void ResultFormatChosen();
    // What a screen reader is to say now: the outcome of an evaluation (the
    // result or the error's message), or the result format just chosen.
    void Announcement(const QString& text);

private:
    // Puts `result` into the status line; an empty one reads "Error in
    // Expression" in the hints.
    void ShowResult(const QString& result);
    void ShowEvaluationError(const std::exception& error, const QString& expression);
    void ShowUnrecognizedError(const QString& expression, const QString& message);
    // The operand hook: the names the window knows, replaced by their values.
    void ResolveOperand(std::string& operand);
    void SelectLastLine(TQelMemo& pane, const QString& lastLine);
    // Continue-with-result for the character `typed` (none when empty).
    void ContinueTyping(const std::string& typed);
    std::vector<std::string> EntryLines() const;
    // Checks the row of `format` in both menus and no other.
    void CheckResultFormat(TResultFormat format);
    TResultFormat FormatOfItem(const QAction* item) const;

    TControls FControls;
    TFormatRows FFormats;
    std::unique_ptr<TQelSumwright> FEngine;
    int FEachesSize = 60;
    std::string FScientificNotation;
    VariableLookup FCustomVariable;
    EntriesSource FClipboardEntries;
    UrlOpener FOpenUrl;

    std::string FLastExpression;  // the last expression evaluated without error, trimmed
    std::string FLastResult;      // the last result as the engine wrote it, in the chosen format
    bool FRecalcNeeded = false;   // an unchanged expression is to be evaluated again
    THistoryWalk FHistory;        // FHistoryIndex and FSavedInput
    TResultFormat FResultFormat = TResultFormat::Decimal;
    TDecimalPoint FDecimalPoint;
};

}  // namespace sw
