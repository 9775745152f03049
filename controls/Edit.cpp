// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Edit.h"

#include "controls/Beep.h"
#include "controls/EditKeys.h"
#include "controls/EditValue.h"
#include "controls/ErrorList.h"
#include "controls/ErrorReport.h"
#include "controls/FocusColors.h"
#include "controls/FocusNavigation.h"
#include "controls/KeyDispatch.h"
#include "controls/SystemDateFormat.h"
#include "controls/WindowShortcuts.h"
#include "platform/ClipboardText.h"
#include "platform/Trace.h"
#include "platform/VirtualKeys.h"
#include "values/Clock.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace sw {

namespace {

// As long as the global hotkey waits for the clipboard.
constexpr std::chrono::milliseconds kPasteReadLimit{1000};
// A UTF-8 character takes at most four bytes.
constexpr std::size_t kMaxBytesPerCharacter = 4;

// Refuses every text longer than the field's capacity. The line edit's own
// limit is one character more, so that a longer text reaches this check cut
// to capacity + 1 instead of being cut silently to fit.
class TCapacityValidator : public QValidator {
public:
    // The capacity is kept by reference to the field's own member, so a later SetMaxLength takes
    // effect without a new validator.
    TCapacityValidator(const int& capacity, std::function<void()> refused, QObject* parent)
        : QValidator(parent), FCapacity(capacity), FRefused(std::move(refused)) {}
    State validate(QString& input, int&) const override {
        // With a capacity of 10 the line edit stops at 11: a pasted text of 40 characters arrives
        // here as 11 and is refused, while one that ends at exactly 10 passes.
        if (input.size() <= FCapacity) return Acceptable;
        FRefused();
        return Invalid;
    }

private:
    const int& FCapacity;
    std::function<void()> FRefused;
};

bool IsDialogKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

// The active colour group is read, so the result is the same while the window is inactive.
TColor LabelFontColor(const TQelCustomLabel& label) {
    return QColorToColor(label.palette().color(QPalette::Active, label.foregroundRole()));
}

}  // namespace

// FColorFocused must be initialised before FColours, which is built on it; the order of the
// members in the class ensures that. A change of the stored scheme loads FColorFocused, and a
// change of FColorFocused is applied to the field at once.
TQelCustomEdit::TQelCustomEdit(QWidget* parent)
    : QLineEdit(parent),
      FValue(ResetEditValue(vtText)),
      FColorFocused(new TQelColors(clWindowText, clAqua, this)),
      FColours(std::make_unique<FocusColors>(*this, *FColorFocused)),
      FQelColors(new TQelComponentColors(*this)) {
    setMaxLength(FCapacity + 1);
    // Told after the line edit has put the old text back.
    setValidator(new TCapacityValidator(
        FCapacity,
        [this] {
            // The field is the context of the queued call, so the call is dropped if the field is
            // destroyed before the event loop reaches it.
            QMetaObject::invokeMethod(
                this, [this] { RefuseText(); }, Qt::QueuedConnection);
        },
        this));
    connect(FColorFocused, &TQelColors::OnChange, this, [this] { FColours->Apply(Focused()); });
    connect(FQelColors, &TQelComponentColors::OnChange, this,
            [this] { LoadSchemeColors(*FQelColors, *FColorFocused); });
    connect(this, &QLineEdit::textChanged, this, &TQelCustomEdit::TextChanged);
}

// Defined here because the header only declares FocusColors, and the unique_ptr needs the full
// type to delete it.
TQelCustomEdit::~TQelCustomEdit() = default;

QString TQelCustomEdit::AllowedChars() const { return CharSetToQString(FAllowedChars); }

void TQelCustomEdit::SetAllowedChars(const QString& chars) { FAllowedChars = CharSetFromQString(chars); }

void TQelCustomEdit::SetValueType(TQelValueType type) {
    // Setting the same kind again keeps the value and, for a calculator field, its evaluator with
    // the hooks set on it. A new kind resets the value but leaves the text alone; the text is not
    // parsed until the next Validate.
    if (type == FValueType) return;
    FValueType = type;
    if (type == vtCalculator)
        FFormulator = std::make_unique<formulator::TQelFormulator>();
    else
        FFormulator.reset();
    FValue = ResetEditValue(type);
    FIsNull = true;
}

void TQelCustomEdit::SetYearDisplay(TQelYearDisDig display) {
    if (display == FYearDisplay) return;
    FYearDisplay = display;
    // Only a date already parsed is rewritten; an unparsed text stays as typed. FYearDisplay is
    // stored first because ValueSettings reads it.
    if (!FLoading && FValueType == vtDate && !FIsNull) setText(DateValueText(FValue, ValueSettings()));
}

// The unlimited capacity is reported as 0, the same value that SetMaxLength takes for no limit.
int TQelCustomEdit::MaxLength() const { return FCapacity >= kCapacity ? 0 : FCapacity; }

void TQelCustomEdit::SetMaxLength(int length) {
    // A length of 10 gives capacity 10 and a line edit limit of 11. Zero, a negative length, or
    // 65536 and above give kCapacity, which MaxLength reads back as 0.
    FCapacity = length > 0 && length < kCapacity ? length : kCapacity;
    setMaxLength(FCapacity + 1);
}

void TQelCustomEdit::RefuseText() {
    DefaultBeep();
    Trace("input refused: longer than ", FCapacity);
    emit OnTextRefused(this);
}

void TQelCustomEdit::paste() {
    if (isReadOnly()) return;
    // The read is bounded in bytes: a field of 10 characters asks for at most 40. When nothing is
    // read, the text and its selection stay as they are.
    const std::optional<std::string> text =
        ReadClipboardText(kPasteReadLimit, std::size_t(FCapacity) * kMaxBytesPerCharacter);
    Trace("paste read: ", text ? "text" : "none");
    if (text) insert(QString::fromStdString(*text));
}

void TQelCustomEdit::mouseReleaseEvent(QMouseEvent* event) {
    // Only a middle click on a platform with a separate selection clipboard, such as X11, is
    // handled here; other releases go to the line edit.
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (isReadOnly()) return;
    const std::optional<std::string> text =
        ReadSelectionText(kPasteReadLimit, std::size_t(FCapacity) * kMaxBytesPerCharacter);
    Trace("selection paste read: ", text ? "text" : "none");
    // insert replaces selected text, so the selection is dropped first and the pasted text is
    // added at the caret.
    deselect();
    if (text) insert(QString::fromStdString(*text));
}

TColor TQelCustomEdit::ColorFont() const { return FColours->ColorFont(); }

void TQelCustomEdit::SetColorFont(TColor color) { FColours->SetColorFont(color, Focused()); }

TColor TQelCustomEdit::Color() const { return FColours->Color(); }

void TQelCustomEdit::SetColor(TColor color) { FColours->SetColor(color, Focused()); }

void TQelCustomEdit::SetText(const QString& text) {
    // An unchanged text is neither set nor validated again. Validate may in turn replace the new
    // text by its canonical form.
    if (text == this->text()) return;
    setText(text);
    if (!FLoading) Validate();
}

void TQelCustomEdit::SetLoading(bool loading) {
    // Only the change from loading to not loading resets the value. The text set meanwhile stays,
    // unparsed until the next Validate.
    const bool finished = FLoading && !loading;
    FLoading = loading;
    if (finished) {
        FValue = ResetEditValue(FValueType);
        FIsNull = true;
    }
}

void TQelCustomEdit::Validate() {
    // Cleared before parsing, since LeaveField reads it afterwards to decide whether the field was
    // left valid.
    FLastError.clear();
    const EditParse parse = ParseEditText(FValueType, text(), ValueSettings());
    // The measurement and telephone parts are taken whenever the parse yields them, before its
    // validity is checked. FValue and FIsNull change only on a valid parse, so after an error they
    // still hold the earlier value.
    if (parse.measurement) FPropMeasurement = *parse.measurement;
    if (parse.phone) FPropPhone = *parse.phone;
    if (!parse.valid) {
        InvalidValue(parse.message);
        return;
    }
    FValue = parse.value;
    FIsNull = parse.isNull;
    // Compared first, because setText moves the caret, and an equal text needs no rewriting.
    if (parse.canonical != text()) setText(parse.canonical);
    if (FErrorList) FErrorList->RemoveError(this);
}

void TQelCustomEdit::InvalidValue(const QString& message) {
    // Stored before the list or a handler is told, so that either can read LastError.
    FLastError = message;
    if (FErrorList) {
        FErrorList->AddError(this, message);
        emit OnInvalidValue(this);
    } else if (isSignalConnected(QMetaMethod::fromSignal(&TQelCustomEdit::OnInvalidValue))) {
        emit OnInvalidValue(this);
    } else {
        ReportInMessageBox(message);
    }
}

TQelErrorList* TQelCustomEdit::ErrorList() const { return FErrorList; }

void TQelCustomEdit::SetErrorList(TQelErrorList* list) { FErrorList = list; }

void TQelCustomEdit::ReportInMessageBox(const QString& message) {
    // Taking the focus back while it is on its way elsewhere would tangle the
    // focus change; the report waits until that change is over.
    if (FLeaving) {
        // The field is the timer's context, so a field destroyed in the meantime reports nothing.
        QTimer::singleShot(0, this, [this, message] { FocusBackAndReport(message); });
        return;
    }
    FocusBackAndReport(message);
}

void TQelCustomEdit::FocusBackAndReport(const QString& message) {
    // The focus is asked for before the report. A field that cannot take it still has its message
    // reported.
    if (CanTakeFocus(*this, false)) setFocus(Qt::OtherFocusReason);
    ReportApplicationError(message);
}

// The label's accelerator colour is copied before it is overwritten with the font colour, as
// FLabels then holds the only record of it. A label attached twice keeps one entry.
void TQelCustomEdit::AttachLabel(TQelCustomLabel& label) {
    if (const auto attached = FindAttached(label); attached != FLabels.end())
        attached->accelColor = label.AccelColorChar();
    else
        FLabels.push_back({&label, label.AccelColorChar()});
    // While loading, the label keeps its look until the field is next entered or left.
    if (!FLoading) label.SetAccelColorChar(LabelFontColor(label));
}

void TQelCustomEdit::DetachLabel(TQelCustomLabel& label) {
    const auto attached = FindAttached(label);
    if (attached == FLabels.end()) return;
    // The label gets back the accelerator colour remembered for it.
    if (!FLoading) label.SetAccelColorChar(attached->accelColor);
    FLabels.erase(attached);
}

std::vector<TQelCustomEdit::AttachedLabel>::iterator TQelCustomEdit::FindAttached(const TQelCustomLabel& label) {
    // Entries of destroyed labels are swept out before the search, as erasing would invalidate an
    // iterator already found. The result is good only until FLabels next changes; end() means not
    // attached.
    std::erase_if(FLabels, [](const AttachedLabel& attached) { return attached.label.isNull(); });
    return std::find_if(FLabels.begin(), FLabels.end(),
                        [&](const AttachedLabel& attached) { return attached.label == &label; });
}

void TQelCustomEdit::ShowLabelsHighlighted(bool highlighted) {
    // The loop below dereferences every entry, so destroyed labels must go first.
    std::erase_if(FLabels, [](const AttachedLabel& attached) { return attached.label.isNull(); });
    for (const AttachedLabel& attached : FLabels)
        attached.label->SetAccelColorChar(highlighted ? attached.accelColor : LabelFontColor(*attached.label));
}

// Built anew for each use, so today's date and the date format are current even in a window left
// open overnight. The evaluator pointer is null except for vtCalculator, and SetValueType can
// destroy it, so the settings must not be kept.
EditValueSettings TQelCustomEdit::ValueSettings() const {
    return {FAllowNull, FPropNumeric, FYearDisplay, SystemDateFormat(), values::Today(), FFormulator.get()};
}

CharSet TQelCustomEdit::PermittedSet() const {
    return PermittedChars(FValueType, FAllowedChars, SystemDateSeparator());
}

bool TQelCustomEdit::event(QEvent* event) {
    // Keys this field handles itself come before the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const ShiftState shift = ShiftStateOf(key.modifiers());
        // Accepting the override makes Qt send the key on as an ordinary key press, which
        // keyPressEvent then routes with the same arguments.
        if (RouteEditKey(VirtualKeyFromEvent(key), shift, FEnterAsTab, FArrowsHandling) != KeyRoute::Default) {
            event->accept();
            return true;
        }
        // The window's shortcuts come before the line edit's own bindings.
        if (IsWindowShortcut(*this, key)) {
            // The event is ignored yet reported as handled, so QLineEdit never gets to claim the
            // key and the shortcut can fire.
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TQelCustomEdit::keyPressEvent(QKeyEvent* event) {
    const int virtualKey = VirtualKeyFromEvent(*event);
    const ShiftState shift = ShiftStateOf(event->modifiers());
    const KeyRoute route = RouteEditKey(virtualKey, shift, FEnterAsTab, FArrowsHandling);
    // A key that moves the focus ends here, before the KeyDown handlers see it.
    if (FocusMovedByKey(*this, route, FCheckTabStop, *event)) return;
    if (route == KeyRoute::Default) {
        // Auto-exit is decided from the caret, selection and length as they are before the key
        // acts. The move itself waits for TextChanged, when the character is in the field.
        const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
        const EditCaret caret{cursorPosition(), selStart, static_cast<int>(selectedText().size()),
                              static_cast<int>(text().size())};
        FAutoExitPending = FAutoExit && FillsToMaxLength(virtualKey, shift, MaxLength(), caret);
    }
    // Set only around the handlers, and cleared whether or not they consume the key.
    FKeyDownText = event->text();
    const bool taken = KeyTakenBeforeControl(*this, FOnKeyDown, virtualKey, shift, *event);
    FKeyDownText.clear();
    if (taken) return;
    // Tested after the handlers, so they can consume the paste key. QLineEdit::paste is not
    // virtual, so passing the key on would miss the bounded read.
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    // Only keys that type a character pass the filter; the others, such as Backspace, go straight
    // to the line edit.
    if (const auto typed = TypedCharacter(event->key(), event->modifiers(), event->text()))
        TypeCharacter(*event, *typed);
    else
        QLineEdit::keyPressEvent(event);
    // Accepted even if the line edit ignored it, so the key does not travel on to the parent
    // widget.
    if (route == KeyRoute::ControlOnly) event->accept();
}

void TQelCustomEdit::TypeCharacter(QKeyEvent& event, char16_t typed) {
    const char16_t pressed = KeyPressChar(typed);
    QChar key(pressed);
    // A character outside the permitted set beeps and becomes null, and KeyPress is not emitted
    // for it.
    if (IsCharPermitted(PermittedSet(), pressed)) {
        emit KeyPress(key);
    } else {
        DefaultBeep();
        key = QChar();
    }
    // An unchanged character takes the line edit's normal path. If a handler turned "," into ".",
    // the original event would type the wrong one, so the new character is inserted by hand.
    if (key.unicode() == typed) {
        QLineEdit::keyPressEvent(&event);
        return;
    }
    // insert also works on a read-only field, so that has to be checked here.
    if (!key.isNull() && !isReadOnly()) insert(QString(key));
    // Enter and Escape type nothing but still reach the window, where they
    // press its default or cancel button.
    event.setAccepted(!IsDialogKey(event));
}

void TQelCustomEdit::keyReleaseEvent(QKeyEvent* event) {
    const int virtualKey = VirtualKeyFromEvent(*event);
    // X11 pairs every auto-repeated press with a release; a held key is
    // released once, at the end, for the handlers that count held keys.
    if (!event->isAutoRepeat() && KeyConsumedByHandlers(FOnKeyUp, virtualKey, ShiftStateOf(event->modifiers()), *event))
        return;
    // Auto-repeat releases skip the handlers but still reach the line edit.
    QLineEdit::keyReleaseEvent(event);
}

void TQelCustomEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Emitted before the line edit inserts the text. An event that only updates the unfinished
    // composition has no commit string and is not reported.
    if (!event->commitString().isEmpty()) emit TextComposing(event->commitString());
    QLineEdit::inputMethodEvent(event);
}

void TQelCustomEdit::TextChanged() {
    emit OnChange(this);
    if (!FAutoExitPending) return;
    // Cleared before the focus moves: leaving the field runs Validate, whose setText can bring
    // control back here and would move the focus a second time.
    FAutoExitPending = false;
    MoveFocusFrom(*this, true, FCheckTabStop);
}

void TQelCustomEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // FEntered stays set while the window is inactive or a popup is open, so the focus coming back
    // then does not enter the field again. OnEnter and OnExit therefore come in pairs.
    if (!FEntered) EnterField(event->reason());
}

void TQelCustomEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (FEntered && !KeepsWindowFocus(event->reason())) LeaveField();
}

void TQelCustomEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // Passed on with the focus state, as the field has one set of colours while focused and
    // another while not.
    if (event->type() == QEvent::PaletteChange) FColours->PaletteChanged(Focused());
    // The focus can move to another control while the window is inactive;
    // no focus event tells this field so.
    if (event->type() == QEvent::ActivationChange && FEntered && isActiveWindow() && window()->focusWidget() != this)
        LeaveField();
}

void TQelCustomEdit::EnterField(Qt::FocusReason reason) {
    // Set first, so that Focused() is already true for whatever the colour change or the handlers
    // trigger. The plain form comes before selectAll because setText would drop the selection.
    FEntered = true;
    FColours->Apply(true);
    ShowPlainEditingForm();
    if (FAutoSelect && reason != Qt::MouseFocusReason) selectAll();
    emit OnEnter(this);
    ShowLabelsHighlighted(true);
}

void TQelCustomEdit::LeaveField() {
    FEntered = false;
    FColours->Apply(false);
    // Marks the validation as part of a focus change, so that ReportInMessageBox puts its report
    // off. Validation comes before both signals, so their handlers see the canonical text and the
    // new value. OnExitValid needs an empty LastError; OnExit follows either way.
    FLeaving = true;
    Validate();
    FLeaving = false;
    ShowLabelsHighlighted(false);
    if (FLastError.isEmpty()) emit OnExitValid(this);
    emit OnExit(this);
}

void TQelCustomEdit::ShowPlainEditingForm() {
    // These kinds are edited in a plain form; a valid parse in LeaveField puts the canonical form
    // back. An equal text is not set again, which spares the caret.
    if (FValueType != vtPhone && FValueType != vtSSN && FValueType != vtNDC) return;
    const QString plain = PlainEditingForm(FValueType, text());
    if (plain != text()) setText(plain);
}

TQelEdit::TQelEdit(QWidget* parent) : TQelCustomEdit(parent) {}

}  // namespace sw
