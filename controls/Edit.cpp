#include "controls/Edit.h"

#include "controls/Beep.h"
#include "controls/EditKeys.h"
#include "controls/EditValue.h"
#include "controls/ErrorList.h"
#include "controls/ErrorReport.h"
#include "controls/FocusColors.h"
#include "controls/FocusNavigation.h"
#include "controls/SystemDateFormat.h"
#include "platform/VirtualKeys.h"
#include "values/Clock.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPalette>
#include <QTimer>

#include <algorithm>

namespace sw {

namespace {

// QLineEdit's own "no limit".
constexpr int kUnlimitedLength = 32767;

bool IsDialogKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

TColor LabelFontColor(const TQelCustomLabel& label) {
    return QColorToColor(label.palette().color(QPalette::Active, label.foregroundRole()));
}

}  // namespace

TQelCustomEdit::TQelCustomEdit(QWidget* parent)
    : QLineEdit(parent),
      value_(ResetEditValue(vtText)),
      colorFocused_(new TQelColors(clWindowText, clAqua, this)),
      colours_(std::make_unique<FocusColors>(*this, *colorFocused_)),
      qelColors_(new TQelComponentColors(*this)) {
    setMaxLength(kUnlimitedLength);
    connect(colorFocused_, &TQelColors::OnChange, this, [this] { colours_->Apply(Focused()); });
    connect(qelColors_, &TQelComponentColors::OnChange, this, [this] { LoadSchemeColors(*qelColors_, *colorFocused_); });
    connect(this, &QLineEdit::textChanged, this, &TQelCustomEdit::TextChanged);
}

TQelCustomEdit::~TQelCustomEdit() = default;

QString TQelCustomEdit::AllowedChars() const { return CharSetToQString(allowedChars_); }

void TQelCustomEdit::SetAllowedChars(const QString& chars) { allowedChars_ = CharSetFromQString(chars); }

void TQelCustomEdit::SetValueType(TQelValueType type) {
    if (type == valueType_)
        return;
    valueType_ = type;
    if (type == vtCalculator)
        formulator_ = std::make_unique<formulator::TQelFormulator>();
    else
        formulator_.reset();
    value_ = ResetEditValue(type);
    isNull_ = true;
}

void TQelCustomEdit::SetYearDisplay(TQelYearDisDig display) {
    if (display == yearDisplay_)
        return;
    yearDisplay_ = display;
    if (!loading_ && valueType_ == vtDate && !isNull_)
        setText(DateValueText(value_, ValueSettings()));
}

int TQelCustomEdit::MaxLength() const { return maxLength() >= kUnlimitedLength ? 0 : maxLength(); }

void TQelCustomEdit::SetMaxLength(int length) { setMaxLength(length > 0 ? length : kUnlimitedLength); }

TColor TQelCustomEdit::ColorFont() const { return colours_->ColorFont(); }

void TQelCustomEdit::SetColorFont(TColor color) { colours_->SetColorFont(color, Focused()); }

TColor TQelCustomEdit::Color() const { return colours_->Color(); }

void TQelCustomEdit::SetColor(TColor color) { colours_->SetColor(color, Focused()); }

void TQelCustomEdit::SetText(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    if (!loading_)
        Validate();
}

void TQelCustomEdit::SetLoading(bool loading) {
    const bool finished = loading_ && !loading;
    loading_ = loading;
    if (finished) {
        value_ = ResetEditValue(valueType_);
        isNull_ = true;
    }
}

void TQelCustomEdit::Validate() {
    lastError_.clear();
    const EditParse parse = ParseEditText(valueType_, text(), ValueSettings());
    if (parse.measurement)
        propMeasurement_ = *parse.measurement;
    if (parse.phone)
        propPhone_ = *parse.phone;
    if (!parse.valid) {
        InvalidValue(parse.message);
        return;
    }
    value_ = parse.value;
    isNull_ = parse.isNull;
    if (parse.canonical != text())
        setText(parse.canonical);
    if (errorList_)
        errorList_->RemoveError(this);
}

void TQelCustomEdit::InvalidValue(const QString& message) {
    lastError_ = message;
    if (errorList_) {
        errorList_->AddError(this, message);
        emit OnInvalidValue(this);
    } else if (isSignalConnected(QMetaMethod::fromSignal(&TQelCustomEdit::OnInvalidValue))) {
        emit OnInvalidValue(this);
    } else {
        ReportInMessageBox(message);
    }
}

TQelErrorList* TQelCustomEdit::ErrorList() const { return errorList_; }

void TQelCustomEdit::SetErrorList(TQelErrorList* list) { errorList_ = list; }

void TQelCustomEdit::ReportInMessageBox(const QString& message) {
    // Taking the focus back while it is on its way elsewhere would tangle the
    // focus change; the report waits until that change is over.
    if (leaving_) {
        QTimer::singleShot(0, this, [this, message] { FocusBackAndReport(message); });
        return;
    }
    FocusBackAndReport(message);
}

void TQelCustomEdit::FocusBackAndReport(const QString& message) {
    if (CanTakeFocus(*this, false))
        setFocus(Qt::OtherFocusReason);
    ReportApplicationError(message);
}

void TQelCustomEdit::AttachLabel(TQelCustomLabel& label) {
    if (const auto attached = FindAttached(label); attached != labels_.end())
        attached->accelColor = label.AccelColorChar();
    else
        labels_.push_back({&label, label.AccelColorChar()});
    if (!loading_)
        label.SetAccelColorChar(LabelFontColor(label));
}

void TQelCustomEdit::DetachLabel(TQelCustomLabel& label) {
    const auto attached = FindAttached(label);
    if (attached == labels_.end())
        return;
    if (!loading_)
        label.SetAccelColorChar(attached->accelColor);
    labels_.erase(attached);
}

std::vector<TQelCustomEdit::AttachedLabel>::iterator TQelCustomEdit::FindAttached(const TQelCustomLabel& label) {
    std::erase_if(labels_, [](const AttachedLabel& attached) { return attached.label.isNull(); });
    return std::find_if(labels_.begin(), labels_.end(),
                        [&](const AttachedLabel& attached) { return attached.label == &label; });
}

void TQelCustomEdit::ShowLabelsHighlighted(bool highlighted) {
    std::erase_if(labels_, [](const AttachedLabel& attached) { return attached.label.isNull(); });
    for (const AttachedLabel& attached : labels_)
        attached.label->SetAccelColorChar(highlighted ? attached.accelColor : LabelFontColor(*attached.label));
}

EditValueSettings TQelCustomEdit::ValueSettings() const {
    return {allowNull_, propNumeric_, yearDisplay_, SystemDateFormat(), values::Today(), formulator_.get()};
}

CharSet TQelCustomEdit::PermittedSet() const {
    return PermittedChars(valueType_, allowedChars_, SystemDateSeparator());
}

bool TQelCustomEdit::event(QEvent* event) {
    // Keys this field handles itself come before the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const ShiftState shift = ShiftStateOf(key.modifiers());
        if (RouteEditKey(VirtualKeyFromEvent(key), shift, enterAsTab_, arrowsHandling_) != KeyRoute::Default) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TQelCustomEdit::keyPressEvent(QKeyEvent* event) {
    const int virtualKey = VirtualKeyFromEvent(*event);
    const ShiftState shift = ShiftStateOf(event->modifiers());
    const KeyRoute route = RouteEditKey(virtualKey, shift, enterAsTab_, arrowsHandling_);
    if (route == KeyRoute::FocusForward || route == KeyRoute::FocusBackward) {
        MoveFocusFrom(*this, route == KeyRoute::FocusForward, checkTabStop_);
        event->accept();
        return;
    }
    if (route == KeyRoute::Default) {
        const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
        const EditCaret caret{cursorPosition(), selStart, static_cast<int>(selectedText().size()),
                              static_cast<int>(text().size())};
        autoExitPending_ = autoExit_ && FillsToMaxLength(virtualKey, shift, MaxLength(), caret);
    }
    if (!DeliverKeyDown(virtualKey, shift)) {
        event->accept();
        return;
    }
    if (const auto typed = TypedCharacter(event->key(), event->modifiers(), event->text()))
        TypeCharacter(*event, *typed);
    else
        QLineEdit::keyPressEvent(event);
    if (route == KeyRoute::ControlOnly)
        event->accept();
}

bool TQelCustomEdit::DeliverKeyDown(int virtualKey, ShiftState shift) {
    if (virtualKey == 0)
        return true;
    int key = virtualKey;
    emit KeyDown(key, shift);
    return key != 0;
}

void TQelCustomEdit::TypeCharacter(QKeyEvent& event, char16_t typed) {
    const char16_t pressed = KeyPressChar(typed);
    QChar key(pressed);
    if (IsCharPermitted(PermittedSet(), pressed)) {
        emit KeyPress(key);
    } else {
        DefaultBeep();
        key = QChar();
    }
    if (key.unicode() == typed) {
        QLineEdit::keyPressEvent(&event);
        return;
    }
    if (!key.isNull() && !isReadOnly())
        insert(QString(key));
    // Enter and Escape type nothing but still reach the window, where they
    // press its default or cancel button.
    event.setAccepted(!IsDialogKey(event));
}

void TQelCustomEdit::keyReleaseEvent(QKeyEvent* event) {
    const int virtualKey = VirtualKeyFromEvent(*event);
    // X11 pairs every auto-repeated press with a release; a held key is
    // released once, at the end, for the handlers that count held keys.
    if (virtualKey != 0 && !event->isAutoRepeat()) {
        int key = virtualKey;
        emit KeyUp(key, ShiftStateOf(event->modifiers()));
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyReleaseEvent(event);
}

void TQelCustomEdit::TextChanged() {
    emit OnChange(this);
    if (!autoExitPending_)
        return;
    autoExitPending_ = false;
    MoveFocusFrom(*this, true, checkTabStop_);
}

void TQelCustomEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!entered_)
        EnterField(event->reason());
}

void TQelCustomEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (entered_ && !KeepsWindowFocus(event->reason()))
        LeaveField();
}

void TQelCustomEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colours_->PaletteChanged(Focused());
    // The focus can move to another control while the window is inactive;
    // no focus event tells this field so.
    if (event->type() == QEvent::ActivationChange && entered_ && isActiveWindow() &&
        window()->focusWidget() != this)
        LeaveField();
}

void TQelCustomEdit::EnterField(Qt::FocusReason reason) {
    entered_ = true;
    colours_->Apply(true);
    ShowPlainEditingForm();
    if (autoSelect_ && reason != Qt::MouseFocusReason)
        selectAll();
    emit OnEnter(this);
    ShowLabelsHighlighted(true);
}

void TQelCustomEdit::LeaveField() {
    entered_ = false;
    colours_->Apply(false);
    leaving_ = true;
    Validate();
    leaving_ = false;
    ShowLabelsHighlighted(false);
    if (lastError_.isEmpty())
        emit OnExitValid(this);
    emit OnExit(this);
}

void TQelCustomEdit::ShowPlainEditingForm() {
    if (valueType_ != vtPhone && valueType_ != vtSSN && valueType_ != vtNDC)
        return;
    const QString plain = PlainEditingForm(valueType_, text());
    if (plain != text())
        setText(plain);
}

TQelEdit::TQelEdit(QWidget* parent) : TQelCustomEdit(parent) {}

}  // namespace sw
