// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/variables/AddVar.h"

#include "app/variables/VariableList.h"
#include "controls/Edit.h"
#include "controls/IniFileStore.h"
#include "controls/Label.h"
#include "controls/OVCCompState.h"
#include "controls/WindowColors.h"
#include "platform/ToolWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QResizeEvent>

namespace sw {
namespace {

// Runs a small modal dialog that collects a name and a value, and closes as accepted only once
// both pass the checks of the variable list. The constructor builds the controls, sizes the window
// and then restores its stored size; resize events place the controls. Key presses from both
// fields go to one handler, which rejects on Esc and validates on Enter in the value field. The
// list is only read here: the caller takes the texts from the fields after an accepted exec and
// changes the list itself.
constexpr int kMargin = 4;
// Between a label and its field.
constexpr int kLabelGap = 6;
constexpr int kFieldHeight = 22;
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Kept for the field's settings; a free-text field filters nothing.
constexpr const char* kValueChars = "*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

}  // namespace

// Holds the list by reference, so the list must outlive the dialog. To edit, the caller fills the
// name field and makes it read-only before the dialog is shown; that flag later decides both the
// focus and whether the name is checked.
TfrmAddVar::TfrmAddVar(const TVariableList& variables, TQelIniFileStore* store, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FVariables(variables) {
    setObjectName("frmAddVar");
    DeclareToolWindow(*this);
    setWindowTitle("Custom Variable");
    CreateControls();
    // CreateControls must have run by now, because DialogHeight measures edtName. With the height
    // fixed, the user can change only the width.
    setFixedHeight(DialogHeight());
    setMinimumWidth(kMinWidth);
    resize(kInitialWidth, DialogHeight());
    QelOvcCompState1 = new TQelOvcCompState(this);
    QelOvcCompState1->setObjectName("QelOvcCompState1");
    QelOvcCompState1->SetSection(kStateSection);
    QelOvcCompState1->SetStorage(store);
    QelOvcCompState1->SetStoreFormSize(true);
    QelOvcCompState1->SetActive(store != nullptr);
    // Comes last, so that the section and storage are set and a stored size replaces the initial
    // one.
    QelOvcCompState1->RestoreState();
}

TfrmAddVar::~TfrmAddVar() {
    // A dialog ends by accept or reject, which sends no close event: its size
    // is saved here, once per use.
    QelOvcCompState1->WindowDestroying();
}

void TfrmAddVar::CreateControls() {
    lblName = new TQelLabel(this);
    lblName->setObjectName("lblName");
    lblName->SetCaption("Name:");
    lblName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtName = new TQelEdit(this);
    edtName->setObjectName("edtName");
    edtName->setToolTip("Custom Variable's Name");
    edtName->SetValueType(vtCustom);
    edtName->SetAllowedChars(kLetters);

    lblValue = new TQelLabel(this);
    lblValue->setObjectName("lblValue");
    lblValue->SetCaption("Value:");
    lblValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtValue = new TQelEdit(this);
    edtValue->setObjectName("edtValue");
    edtValue->setToolTip("Value or Formula");
    edtValue->SetValueType(vtText);
    edtValue->SetAllowedChars(kValueChars);
    // Enter in this field confirms the dialog, so it must not move the focus on as Tab does.
    edtValue->SetEnterAsTab(false);
    lblName->setBuddy(edtName);
    lblValue->setBuddy(edtValue);
    edtName->setAccessibleName("Name");
    edtValue->setAccessibleName("Value");

    for (TQelEdit* field : {edtName, edtValue}) {
        field->ColorFocused()->SetFont(DefaultWindowColors().FocusedFont);
        field->ColorFocused()->SetBackground(DefaultWindowColors().FocusedBackground);
        // Both fields share one handler; the captured field tells it where the key was pressed.
        field->OnKeyDown().Add(this, [this, field](int& key, ShiftState shift) { edtValueKeyDown(field, key, shift); });
    }
    setTabOrder(edtName, edtValue);
}

int TfrmAddVar::FieldHeight() const { return std::max(kFieldHeight, edtName->sizeHint().height()); }

// Three margins and two fields: 22-pixel fields need 3 * 4 + 2 * 22 = 56, so kHeight, 68, applies.
// Fields of 30 pixels need 72 and make the dialog taller.
int TfrmAddVar::DialogHeight() const { return std::max(kHeight, 3 * kMargin + 2 * FieldHeight()); }

void TfrmAddVar::LayoutControls() {
    // The labels are as wide as their texts in the dialog's font, and keep a gap to the fields.
    const int labelWidth = std::max(lblName->sizeHint().width(), lblValue->sizeHint().width());
    const int fieldLeft = kMargin + labelWidth + kLabelGap;
    // With labels 40 wide in a dialog 321 wide, fieldLeft is 4 + 40 + 6 = 50 and the field gets
    // 321 - 50 - 4 = 267. The floor of 0 prevents a negative width when the labels take up the
    // room.
    const int fieldWidth = std::max(width() - fieldLeft - kMargin, 0);
    const int fieldHeight = FieldHeight();
    const int secondTop = 2 * kMargin + fieldHeight;
    lblName->setGeometry(kMargin, kMargin, labelWidth, fieldHeight);
    edtName->setGeometry(fieldLeft, kMargin, fieldWidth, fieldHeight);
    lblValue->setGeometry(kMargin, secondTop, labelWidth, fieldHeight);
    edtValue->setGeometry(fieldLeft, secondTop, fieldWidth, fieldHeight);
}

void TfrmAddVar::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutControls();
}

void TfrmAddVar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Adding starts in the name field, editing in the value field.
    (edtName->isReadOnly() ? edtValue : edtName)->setFocus();
}

// Combinations with a modifier key pass through untouched. A key that is acted on is set to 0, and
// this happens before the checks, so an Enter that gets refused is used up too.
void TfrmAddVar::edtValueKeyDown(const TQelEdit* sender, int& key, ShiftState shift) {
    if (shift != 0) return;
    if (key == kVkEscape) {
        key = 0;
        reject();
        return;
    }
    if (key != kVkReturn || sender != edtValue) return;
    key = 0;
    const std::string name = edtName->text().toStdString();
    // Without a name, Enter does nothing: the dialog stays open and no message appears.
    if (name.empty()) return;
    try {
        // When editing, the name is already in the list and CheckNewName would refuse it as a
        // duplicate.
        if (!edtName->isReadOnly()) FVariables.CheckNewName(name);
        TVariableList::CheckStoredLength(name, edtValue->text().toStdString());
    } catch (const EVariable& error) {
        // The dialog stays open with both texts, for the user to correct.
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                        QString::fromStdString(error.Message()), QMessageBox::Ok, this);
        box.setObjectName("dlgVariableRefused");
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    accept();
}

}  // namespace sw
