// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelCustomEdit / TQelEdit: the one-line fields of the windows. On top of
// QLineEdit: a filter of typed characters by value kind, Enter and Up/Down
// that move the focus, auto-exit when the field is full, colours of their
// own while focused, validation when the field is left or its Text is set,
// and key events as virtual-key codes for the window's handlers.
//
// Key order: a key that moves the focus is consumed first; otherwise KeyDown
// sees it (a handler sets the key to 0 to consume it), then the character it
// types passes the filter and KeyPress before it is inserted.

#include "controls/AppColors.h"
#include "controls/Defs.h"
#include "controls/EditTypes.h"
#include "controls/KeyHandlers.h"
#include "controls/Label.h"
#include "controls/PublishedProperties.h"
#include "engine/Formulator.h"
#include "util/Keys.h"
#include "util/StringUtils.h"
#include "values/EditProps.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace sw {

class FocusColors;
struct EditValueSettings;
class TQelErrorList;

class TQelCustomEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TQelCustomEdit(QWidget* parent = nullptr);
    ~TQelCustomEdit() override;

    // Characters that may be typed under vtCustom, read back in code order.
    QString AllowedChars() const;
    void SetAllowedChars(const QString& chars);
    bool AllowNull() const { return FAllowNull; }
    void SetAllowNull(bool allow) { FAllowNull = allow; }
    TQelValueType ValueType() const { return FValueType; }
    void SetValueType(TQelValueType type);
    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool enterAsTab) { FEnterAsTab = enterAsTab; }
    TArrowsHandling ArrowsHandling() const { return FArrowsHandling; }
    void SetArrowsHandling(TArrowsHandling handling) { FArrowsHandling = handling; }
    bool CheckTabStop() const { return FCheckTabStop; }
    void SetCheckTabStop(bool check) { FCheckTabStop = check; }
    bool AutoExit() const { return FAutoExit; }
    void SetAutoExit(bool autoExit) { FAutoExit = autoExit; }
    // Select the whole text when the field is entered other than by the mouse.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool autoSelect) { FAutoSelect = autoSelect; }
    // 0 means no limit.
    int MaxLength() const;
    void SetMaxLength(int length);

    // Colours while focused (black on aqua unless changed), and the font
    // colour and background while not.
    TQelColors* ColorFocused() const { return FColorFocused; }
    TColor ColorFont() const;
    void SetColorFont(TColor color);
    TColor Color() const;
    void SetColor(TColor color);
    // The link to a stored colour scheme: when it names an application,
    // ColorFocused takes that scheme's "Focused" colours.
    TQelComponentColors* QelColors() const { return FQelColors; }

    // Setting a different text validates it at once, except while loading.
    QString Text() const { return text(); }
    void SetText(const QString& text);
    // While on, setting Text does not validate and labels are left alone;
    // switching it off resets the value for the field's kind.
    bool Loading() const { return FLoading; }
    void SetLoading(bool loading);

    // Bounds, digits and size of the integer and numeric kinds.
    values::TQelPropNumeric& PropNumeric() { return FPropNumeric; }
    const values::TQelPropNumeric& PropNumeric() const { return FPropNumeric; }
    // Whole and fraction of the last weight or height parse, and the parts
    // of the last telephone number.
    const values::TQelPropMeasurement& PropMeasurement() const { return FPropMeasurement; }
    const values::TQelPropPhone& PropPhone() const { return FPropPhone; }
    TQelYearDisDig YearDisplay() const { return FYearDisplay; }
    // Shows a date again in the new form.
    void SetYearDisplay(TQelYearDisDig display);
    // The formula evaluator of a vtCalculator field (null for other kinds);
    // its OnResolveOperand is the owner's hook for names in the formula.
    formulator::TQelFormulator* Formulator() const { return FFormulator.get(); }

    QVariant Value() const { return FValue; }
    bool IsNull() const { return FIsNull; }
    // The last validation message; empty when the last validation passed.
    QString LastError() const { return FLastError; }
    // Parses the text by ValueType: a valid value is kept and shown in its
    // canonical form, an invalid one is reported through InvalidValue.
    void Validate();
    // Reports a validation message: to the ErrorList when there is one (and
    // then to OnInvalidValue), else to OnInvalidValue when it is connected,
    // otherwise in a message box with the focus back on the field.
    virtual void InvalidValue(const QString& message);
    // The list that collects this field's messages; a valid parse removes
    // the field's entry. Forgotten when the list is destroyed.
    TQelErrorList* ErrorList() const;
    void SetErrorList(TQelErrorList* list);

    // The label that belongs to the field; forgotten when it is destroyed.
    TQelCustomLabel* LabelComponent() const { return FLabelComponent; }
    void SetLabelComponent(TQelCustomLabel* label) { FLabelComponent = label; }
    // Labels whose accelerator shows in its colour only while the field has
    // the focus; each keeps the accelerator colour it had when attached.
    void AttachLabel(TQelCustomLabel& label);
    void DetachLabel(TQelCustomLabel& label);

    // The field holds its window's focus (also while the window is inactive
    // or a popup menu is open over it).
    bool Focused() const { return FEntered; }
    // While KeyDown runs, the text the key types on the user's layout: the
    // virtual key names the physical key (German "/" is the 7 key with
    // Shift), the character rules need what was typed. Empty otherwise.
    QString KeyDownText() const { return FKeyDownText; }

    // The key-down and key-up handlers (OnKeyDown, OnKeyUp): each may consume
    // a key by setting it to 0.
    TKeyHandlers& OnKeyDown() { return FOnKeyDown; }
    TKeyHandlers& OnKeyUp() { return FOnKeyUp; }

    // The most characters the field holds: its MaxLength, or kCapacity. A
    // typed, pasted, dropped or inserted text that would make it longer is
    // refused whole, with a beep and OnTextRefused; the field keeps its text.
    static constexpr int kCapacity = 65536;
    int Capacity() const { return FCapacity; }

public slots:
    // Pastes the clipboard's text through the bounded clipboard read: an
    // owner that never answers costs the field at most a second, never a
    // freeze. It hides QLineEdit::paste, so that the edit actions and Ctrl+V
    // both come here.
    void paste();

signals:
    // A text that would have made the field longer than its capacity was
    // refused (see kCapacity).
    void OnTextRefused(sw::TQelCustomEdit* sender);
    // The character about to be typed; a handler may change it, or set it to
    // the null character to type nothing.
    void KeyPress(QChar& key);
    void OnChange(sw::TQelCustomEdit* sender);
    void OnEnter(sw::TQelCustomEdit* sender);
    void OnExit(sw::TQelCustomEdit* sender);
    void OnExitValid(sw::TQelCustomEdit* sender);
    void OnInvalidValue(sw::TQelCustomEdit* sender);
    // An input method (a dead key and the key after it, a compose sequence)
    // is about to insert `text`, which came as no key press; a handler may
    // still change the field's text and caret first.
    void TextComposing(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A middle click pastes the text last selected through the same bounded
    // read as paste(): Qt's own waits up to five seconds for an owner that hangs.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct AttachedLabel {
        QPointer<TQelCustomLabel> label;
        TColor accelColor;
    };

    void TypeCharacter(QKeyEvent& event, char16_t typed);
    void TextChanged();
    void RefuseText();
    void EnterField(Qt::FocusReason reason);
    void LeaveField();
    void ReportInMessageBox(const QString& message);
    void FocusBackAndReport(const QString& message);
    void ShowLabelsHighlighted(bool highlighted);
    std::vector<AttachedLabel>::iterator FindAttached(const TQelCustomLabel& label);
    CharSet PermittedSet() const;
    // What the field's kind reads its text by: today's date and the user's
    // date format besides the field's own settings.
    EditValueSettings ValueSettings() const;
    void ShowPlainEditingForm();

    TQelValueType FValueType = vtText;
    CharSet FAllowedChars;
    bool FAllowNull = false;
    bool FEnterAsTab = true;
    TArrowsHandling FArrowsHandling = ahAsTabs;
    bool FCheckTabStop = true;
    bool FAutoExit = false;
    bool FAutoSelect = true;
    bool FAutoExitPending = false;
    int FCapacity = kCapacity;
    QString FKeyDownText;
    TKeyHandlers FOnKeyDown;
    TKeyHandlers FOnKeyUp;
    bool FLoading = false;
    bool FEntered = false;
    bool FLeaving = false;
    QVariant FValue;
    bool FIsNull = true;
    values::TQelPropNumeric FPropNumeric;
    values::TQelPropMeasurement FPropMeasurement;
    values::TQelPropPhone FPropPhone;
    TQelYearDisDig FYearDisplay = yddAuto;
    std::unique_ptr<formulator::TQelFormulator> FFormulator;
    QString FLastError;
    TQelColors* FColorFocused;
    std::unique_ptr<FocusColors> FColours;
    TQelComponentColors* FQelColors;
    QPointer<TQelErrorList> FErrorList;
    QPointer<TQelCustomLabel> FLabelComponent;
    std::vector<AttachedLabel> FLabels;
};

// The field as the windows place it: publishes the properties by name.
class TQelEdit : public TQelCustomEdit, public TPublishedProperties<TQelEdit> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString AllowedChars READ AllowedChars WRITE SetAllowedChars)
    Q_PROPERTY(bool AllowNull READ AllowNull WRITE SetAllowNull)
    Q_PROPERTY(sw::QelTypes::TQelValueType ValueType READ ValueType WRITE SetValueType)
    Q_PROPERTY(bool EnterAsTab READ EnterAsTab WRITE SetEnterAsTab)
    Q_PROPERTY(sw::QelTypes::TArrowsHandling ArrowsHandling READ ArrowsHandling WRITE SetArrowsHandling)
    Q_PROPERTY(sw::QelTypes::TQelYearDisDig YearDisplay READ YearDisplay WRITE SetYearDisplay)
    Q_PROPERTY(bool CheckTabStop READ CheckTabStop WRITE SetCheckTabStop)
    Q_PROPERTY(bool AutoExit READ AutoExit WRITE SetAutoExit)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(int ColorFont READ ColorFont WRITE SetColorFont)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    SW_PUBLISHED_PROPERTIES

public:
    explicit TQelEdit(QWidget* parent = nullptr);
};

}  // namespace sw
