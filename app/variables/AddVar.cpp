#include "app/variables/AddVar.h"

#include "app/variables/VariableList.h"
#include "controls/Edit.h"
#include "controls/IniFileStore.h"
#include "controls/Label.h"
#include "controls/OVCCompState.h"
#include "controls/WindowColors.h"

#include <QApplication>
#include <QMessageBox>
#include <QResizeEvent>

namespace sw {
namespace {

constexpr int kMargin = 4;
constexpr int kLabelWidth = 40;
constexpr int kFieldHeight = 22;
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Kept for the field's settings; a free-text field filters nothing.
constexpr const char* kValueChars = "*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

}  // namespace

TfrmAddVar::TfrmAddVar(const TVariableList& variables, TQelIniFileStore* store, QWidget* parent)
    : QDialog(parent, Qt::Tool), FVariables(variables) {
    setObjectName("frmAddVar");
    setWindowTitle("Custom Variable");
    CreateControls();
    setFixedHeight(kHeight);
    setMinimumWidth(kMinWidth);
    resize(kInitialWidth, kHeight);
    QelOvcCompState1 = new TQelOvcCompState(this);
    QelOvcCompState1->setObjectName("QelOvcCompState1");
    QelOvcCompState1->SetSection(kStateSection);
    QelOvcCompState1->SetStorage(store);
    QelOvcCompState1->SetStoreFormSize(true);
    QelOvcCompState1->SetActive(store != nullptr);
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
    edtName = new TQelEdit(this);
    edtName->setObjectName("edtName");
    edtName->setToolTip("Custom Variable's Name");
    edtName->SetValueType(vtCustom);
    edtName->SetAllowedChars(kLetters);

    lblValue = new TQelLabel(this);
    lblValue->setObjectName("lblValue");
    lblValue->SetCaption("Value:");
    edtValue = new TQelEdit(this);
    edtValue->setObjectName("edtValue");
    edtValue->setToolTip("Value or Formula");
    edtValue->SetValueType(vtText);
    edtValue->SetAllowedChars(kValueChars);
    edtValue->SetEnterAsTab(false);
    lblName->setBuddy(edtName);
    lblValue->setBuddy(edtValue);
    edtName->setAccessibleName("Name");
    edtValue->setAccessibleName("Value");

    for (TQelEdit* field : {edtName, edtValue}) {
        field->ColorFocused()->SetFont(DefaultWindowColors().FocusedFont);
        field->ColorFocused()->SetBackground(DefaultWindowColors().FocusedBackground);
        connect(field, &TQelEdit::KeyDown, this, &TfrmAddVar::edtValueKeyDown);
    }
    setTabOrder(edtName, edtValue);
}

void TfrmAddVar::LayoutControls() {
    const int fieldLeft = kMargin + kLabelWidth;
    const int fieldWidth = std::max(width() - fieldLeft - kMargin, 0);
    lblName->setGeometry(kMargin, kMargin + 3, kLabelWidth, kFieldHeight - 3);
    edtName->setGeometry(fieldLeft, kMargin, fieldWidth, kFieldHeight);
    lblValue->setGeometry(kMargin, 2 * kMargin + kFieldHeight + 3, kLabelWidth, kFieldHeight - 3);
    edtValue->setGeometry(fieldLeft, 2 * kMargin + kFieldHeight, fieldWidth, kFieldHeight);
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

void TfrmAddVar::edtValueKeyDown(int& key, ShiftState shift) {
    if (shift != 0) return;
    if (key == kVkEscape) {
        key = 0;
        reject();
        return;
    }
    if (key != kVkReturn || sender() != edtValue) return;
    key = 0;
    const std::string name = edtName->text().toStdString();
    if (name.empty()) return;
    try {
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
