// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/evaluation/Evaluation.h"

#include "app/evaluation/Addresses.h"
#include "app/evaluation/UnrecognizedError.h"
#include "controls/Edit.h"
#include "controls/ErrorReport.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Memo.h"
#include "engine/Sumwright.h"
#include "platform/VirtualKeys.h"
#include "util/StringUtils.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

#include <utility>

namespace sw {
namespace {

// The engine and the rules work on UTF-8 bytes; the controls on QString.
std::string ToText(const QString& text) { return text.toStdString(); }

QString FromText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Both structs are copied, but the controls behind their pointers are used directly and must be
// non-null. FEngine stays null until CreateEngine, so nothing that evaluates may run between the
// two.
TEvaluation::TEvaluation(const TControls& controls, const TFormatRows& formats, QObject* parent)
    : QObject(parent),
      FControls(controls),
      FFormats(formats),
      FScientificNotation(kDefaultScientificNotation),
      FOpenUrl(&QDesktopServices::openUrl) {
    FControls.Input->OnKeyDown().Add(this, [this](int& key, ShiftState shift) { edtInputKeyDown(key, shift); });
    connect(FControls.Input, &TQelEdit::TextComposing, this, &TEvaluation::edtInputComposing);
    connect(FControls.Input, &TQelEdit::OnTextRefused, this, &TEvaluation::ShowTextRefused);
    for (TQelMemo* pane : {FControls.Results, FControls.Entries})
        pane->OnKeyDown().Add(this, [this](int& key, ShiftState shift) { KeyDownCtrlEnter(key, shift); });
    // The main and tray items of a row share one handler; the captured item is what lets
    // pmoResultClick find the row again through FormatOfItem.
    for (const TFormatItems& row : FFormats)
        for (QAction* item : {row.Main, row.Tray})
            connect(item, &QAction::triggered, this, [this, item] { pmoResultClick(item); });
}

// Defined here because the header merely forward-declares TQelSumwright, and destroying the
// unique_ptr needs the complete type.
TEvaluation::~TEvaluation() = default;

// Dereferences FEngine unchecked: CreateEngine must have run.
TQelUnitCategories& TEvaluation::UnitCategories() { return FEngine->UnitCategories(); }

void TEvaluation::CreateEngine(int eachesSize, const std::string& scientificNotation) {
    FEngine = std::make_unique<TQelSumwright>();
    // The hook captures this, which is sound as the engine is owned by this object. It is invoked
    // from inside Evaluate, so ResolveOperand runs in the middle of Calculate.
    FEngine->SetOnResolveOperand([this](std::string& operand) { ResolveOperand(operand); });
    FEachesSize = eachesSize;
    FScientificNotation = scientificNotation;
}

void TEvaluation::SetOperandSources(VariableLookup variable, EntriesSource clipboardEntries) {
    FCustomVariable = std::move(variable);
    FClipboardEntries = std::move(clipboardEntries);
}

// ---- Keys ----

void TEvaluation::edtInputKeyDown(int& key, ShiftState shift) {
    // A key the custom clipboard's chords took goes no further.
    if (key == 0) return;
    TQelEdit& input = *FControls.Input;
    // What the layout typed decides, not the key: German "/" is Shift+7.
    // Ctrl and Alt type nothing here, as the key-to-text rule has it.
    ContinueTyping(shift & (ssCtrl | ssAlt) ? std::string() : ToText(input.KeyDownText()));
    // Calculate returns false after a failed evaluation, and the input then keeps its caret and
    // selection for correcting the expression. Setting key to 0 marks it as handled.
    if (key == kVkReturn) {
        if (Calculate()) input.selectAll();
        key = 0;
        return;
    }
    if (key == kVkUp || key == kVkDown) {
        // The walk takes the line by reference: the current text goes in, and whatever the walk
        // leaves there becomes the new input.
        std::string line = ToText(input.text());
        if (key == kVkUp)
            FHistory.Up(EntryLines(), line);
        else
            FHistory.Down(EntryLines(), line);
        input.SetText(FromText(line));
        input.selectAll();
        key = 0;
    }
}

void TEvaluation::edtInputComposing(const QString& text) {
    // A dead key's character arrives from the input method, not as a key: it
    // counts as typed all the same (German "^" then space, or "^2" when the
    // two do not compose).
    if (!text.isEmpty()) ContinueTyping(ToText(text.left(1)));
}

// Runs before the typed character reaches the input. When the rule returns a text, it replaces the
// input with the caret at the end and nothing selected, so the character is then appended instead
// of overwriting it. An empty input counts as wholly selected.
void TEvaluation::ContinueTyping(const std::string& typed) {
    TQelEdit& input = *FControls.Input;
    const QString text = input.text();
    const bool wholeSelected = text.isEmpty() || input.selectedText() == text;
    if (const std::optional<std::string> continued = ContinueWithResult(ToText(text), typed, wholeSelected)) {
        input.SetText(FromText(*continued));
        input.deselect();
        input.end(false);
    }
}

void TEvaluation::KeyDownCtrlEnter(int& key, ShiftState shift) {
    if (!ReturnsToInput(key, shift)) return;
    FControls.Input->setFocus();
    key = 0;
}

// ---- Evaluation ----

void TEvaluation::CalculateFromKeypad() {
    // The return value is ignored: after success and error alike the caret goes to the end, which
    // also drops the selection Calculate makes when it puts the last result into the input.
    Calculate();
    FControls.Input->end(false);
}

bool TEvaluation::Calculate() {
    TQelEdit& input = *FControls.Input;
    const std::string expression = TrimText(ToText(input.text()));
    FHistory.Reset(FControls.Entries->LineCount());
    // Empty or blank input evaluates nothing and adds no line, yet the history walk has been reset
    // by now.
    if (expression.empty()) return true;
    // Gathered before anything below changes it: the rule needs the recalculation flag, the error
    // state and the line count as the previous Enter left them.
    const TEnterState state{FLastExpression, FControls.Results->LineCount(), FRecalcNeeded,
                            !FControls.Error->Caption().isEmpty()};
    // The repeated Enter: the last result replaces the expression in the input, without calling
    // the engine or adding a line to either pane.
    if (EnterShowsLastResult(expression, state)) {
        const QString shown = FromText(FDecimalPoint.ToShown(FLastResult));
        emit Announcement(shown);
        input.SetText(shown);
        input.selectAll();
        return true;
    }
    // Must be cleared before evaluating. ResolveOperand sets it again during the evaluation when
    // the expression reads the last result; clearing it afterwards would lose that.
    FRecalcNeeded = false;
    // Added before the evaluation, so a failing expression stays in this pane while Results gets
    // no line. The two panes can therefore differ in length.
    FControls.Entries->AddLine(FromText(expression));
    try {
        // When this throws, the assignment does not happen: FLastResult and FLastExpression both
        // keep the values of the last success.
        FLastResult = EvaluateFormatted(FDecimalPoint.ToEngine(expression));
    } catch (const std::exception& error) {
        ShowEvaluationError(error, FromText(expression));
        return false;
    }
    const QString shown = FromText(FDecimalPoint.ToShown(FLastResult));
    FControls.Results->AddLine(shown);
    // An empty error caption is also the state that SetDecimalPoint, pmoResultClick and the next
    // Calculate read as "no error showing".
    FControls.Error->SetCaption("");
    ShowResult(shown);
    // Said before the panes and the input select their lines, so that the
    // outcome is the first thing heard after the key.
    emit Announcement(shown);
    FLastExpression = expression;
    SelectLastLine(*FControls.Entries, FromText(expression));
    SelectLastLine(*FControls.Results, shown);
    return true;
}

// Stores no result, but the operand hook still runs: a text that reads the last result sets
// FRecalcNeeded here too.
std::string TEvaluation::EvaluateFormatted(const std::string& text) {
    return FormatFreshResult(FEngine->Evaluate(text), FResultFormat, FScientificNotation);
}

// With the decimal comma, "1,5+1" goes to the engine as "1.5+1", and its "2.5" comes back as
// "2,5".
std::string TEvaluation::EvaluateTyped(const std::string& text) {
    return FDecimalPoint.ToShown(EvaluateFormatted(FDecimalPoint.ToEngine(text)));
}

void TEvaluation::SetDecimalPoint(TDecimalPoint point) {
    // The text being typed changes its points too, so that it still evaluates.
    TQelEdit& input = *FControls.Input;
    // The old setting reads the text and the new one writes it, so FDecimalPoint may change only
    // after this line. Switching to the comma turns "1.5" into "1,5".
    const QString typed = FromText(point.ToShown(FDecimalPoint.ToEngine(ToText(input.text()))));
    if (typed != input.text()) input.SetText(typed);
    FDecimalPoint = point;
    // The result is rebuilt from FLastResult, which is in the engine's form whatever the setting.
    // While an error or notice shows, it is left in place.
    if (FControls.Error->Caption().isEmpty() && !FLastResult.empty())
        ShowResult(FromText(FDecimalPoint.ToShown(FLastResult)));
}

void TEvaluation::SelectLastLine(TQelMemo& pane, const QString& lastLine) {
    const QString text = FromText(TrimText(ToText(pane.Text())));
    const QString line = FromText(TrimText(ToText(lastLine)));
    pane.SetSelStart(int(text.size() - line.size()));
    pane.SetSelLength(int(line.size()));
}

// Leaves the error caption alone; callers set or clear it themselves.
void TEvaluation::ShowResult(const QString& result) {
    FControls.Result->SetCaption(result);
    pnlInfoResize();
    const QString hint = result.isEmpty() ? QString("Error in Expression") : result;
    for (QWidget* control :
         {static_cast<QWidget*>(FControls.Result), static_cast<QWidget*>(FControls.Error), FControls.StatusLine})
        control->setToolTip(hint);
}

void TEvaluation::ShowNotice(const QString& notice) {
    // Has to come first: ShowResult puts "Error in Expression" into the hints, which the loop
    // below replaces with the notice.
    ShowResult("");
    FControls.Error->SetCaption(notice);
    for (QWidget* control :
         {static_cast<QWidget*>(FControls.Result), static_cast<QWidget*>(FControls.Error), FControls.StatusLine})
        control->setToolTip(notice);
    emit Announcement(notice);
}

void TEvaluation::pnlInfoResize() {
    const TQelLabel& result = *FControls.Result;
    const int resultRight = result.x() + result.fontMetrics().horizontalAdvance(result.Caption());
    FControls.MoreArrow->setVisible(!result.Caption().isEmpty() && resultRight >= FControls.StatusLine->width());
}

// An engine error is the user's to correct and goes into the status line; any other exception
// opens the report dialog with the expression.
void TEvaluation::ShowEvaluationError(const std::exception& error, const QString& expression) {
    ShowResult("");
    const QString message = QString::fromUtf8(error.what());
    if (IsEngineError(error)) {
        FControls.Error->SetCaption(message);
        emit Announcement(message);
    } else
        ShowUnrecognizedError(expression, message);
}

// The message fills the error caption, so it counts as an error showing: picking a result format
// is undone until a successful Calculate clears it.
void TEvaluation::ShowTextRefused() {
    // The beep came from the input line; the status line says why.
    const QString message = QStringLiteral("The input line holds at most %1 characters; the text was not inserted")
                                .arg(FControls.Input->Capacity());
    ShowResult("");
    FControls.Error->SetCaption(message);
    emit Announcement(message);
}

bool TEvaluation::ConfirmClearHistory() {
    // Both panes and the kept file go at once, so a slip of the mouse from
    // Keep History just above must not cost them.
    QMessageBox dialog(QMessageBox::Question, QApplication::applicationDisplayName(),
                       "Clear the history of both panes? This cannot be undone.", QMessageBox::Yes | QMessageBox::No,
                       FControls.Input->window());
    dialog.setObjectName("dlgClearHistory");
    dialog.setDefaultButton(QMessageBox::No);
    dialog.setEscapeButton(QMessageBox::No);
    return dialog.exec() == QMessageBox::Yes;
}

void TEvaluation::ShowUnrecognizedError(const QString& expression, const QString& message) {
    QMessageBox dialog(QMessageBox::Critical, QApplication::applicationDisplayName(),
                       UnrecognizedErrorLines(kSupportMailAddress, expression, message).join('\n'),
                       QMessageBox::Ok | QMessageBox::Cancel, FControls.Input->window());
    dialog.setObjectName("dlgUnrecognizedError");
    // The text quotes the user's expression, where a "<" could otherwise be taken for markup.
    dialog.setTextFormat(Qt::PlainText);
    // A stray Enter must not open the mail program.
    dialog.setDefaultButton(QMessageBox::Cancel);
    if (dialog.exec() != QMessageBox::Ok) return;
    const QUrl link = SupportMailUrl(kSupportMailAddress, expression, message);
    if (!FOpenUrl(link)) ReportApplicationError("Cannot open the mail link " + link.toString(QUrl::FullyEncoded));
}

void TEvaluation::ResolveOperand(std::string& operand) {
    TOperandSources sources;
    sources.Variable = FCustomVariable;
    // Fetched anew for each operand, so edits to the clipboard entries count at once. The check is
    // needed because calling an empty std::function throws.
    if (FClipboardEntries) sources.ClipboardEntries = FClipboardEntries();
    sources.EachesSize = FEachesSize;
    sources.LastResult = FLastResult;
    // An expression that reads the last result is evaluated again on the
    // second Enter, since its value has changed.
    if (ResolveOperandText(operand, sources) == TOperandRule::LastResult) FRecalcNeeded = true;
}

std::vector<std::string> TEvaluation::EntryLines() const {
    std::vector<std::string> lines;
    for (const QString& line : FControls.Entries->Lines()) lines.push_back(ToText(line));
    return lines;
}

// ---- Result formats ----

TResultFormat TEvaluation::FormatOfItem(const QAction* item) const {
    for (const TFormatItems& row : FFormats)
        if (item == row.Main || item == row.Tray) return row.Format;
    // Also the answer for a null item, which RestoreResultFormat passes when no item is checked.
    return TResultFormat::Decimal;
}

// setChecked emits toggled, not triggered, so this does not call pmoResultClick again.
void TEvaluation::CheckResultFormat(TResultFormat format) {
    FResultFormat = format;
    for (const TFormatItems& row : FFormats) {
        row.Main->setChecked(row.Format == format);
        row.Tray->setChecked(row.Format == format);
    }
}

void TEvaluation::RestoreResultFormat() {
    const QActionGroup* group = FFormats[0].Main->actionGroup();
    CheckResultFormat(FormatOfItem(group ? group->checkedAction() : nullptr));
}

void TEvaluation::pmoResultClick(QAction* sender) {
    // Read before CheckResultFormat overwrites FResultFormat; the conversion below needs the
    // format the shown text is in.
    const TResultFormat previous = FResultFormat;
    // Qt has already moved the check mark; while an error shows it goes back.
    if (!FControls.Error->Caption().isEmpty()) {
        CheckResultFormat(previous);
        return;
    }
    const TResultFormat chosen = FormatOfItem(sender);
    CheckResultFormat(chosen);
    emit ResultFormatChosen();
    // "&" marks the mnemonic in a menu text and is not to be spoken.
    emit Announcement(QString(sender->text()).remove(u'&'));
    std::string converted;
    try {
        // Works from the caption, put back into the engine's form first. If the conversion throws,
        // the caption and FLastResult keep their text.
        converted = ConvertShownResult(FDecimalPoint.ToEngine(ToText(FControls.Result->Caption())), previous, chosen,
                                       FScientificNotation);
    } catch (const std::exception& error) {
        ReportApplicationError(QString::fromUtf8(error.what()));
        return;
    }
    FLastResult = converted;
    ShowResult(FromText(FDecimalPoint.ToShown(converted)));
}

// ---- History ----

THistoryLines TEvaluation::HistoryLines() const {
    THistoryLines lines;
    for (const QString& line : FControls.Results->Lines()) lines.Results.push_back(ToText(line));
    lines.Entries = EntryLines();
    return lines;
}

void TEvaluation::RestoreHistory(const THistoryLines& lines) {
    for (const auto& [pane, paneLines] :
         {std::pair{FControls.Results, &lines.Results}, std::pair{FControls.Entries, &lines.Entries}}) {
        QStringList text;
        for (const std::string& line : *paneLines) text.append(FromText(line));
        pane->SetLines(text);
        pane->SetSelStart(int(pane->Text().size()));  // the newest lines in view
    }
    // Follows the loop because the line count is read from the refilled pane.
    FHistory.Reset(FControls.Entries->LineCount());
}

// FLastExpression and FLastResult are kept, so later expressions can still read the last result.
void TEvaluation::ClearHistory() {
    FControls.Results->SetText("");
    FControls.Entries->SetText("");
    FHistory.Reset(0);
}

}  // namespace sw
