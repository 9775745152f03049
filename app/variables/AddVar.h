// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmAddVar, the "Custom Variable" dialog: a name field that takes letters
// only and a value field for a number or a formula. Adding, Enter in the value
// field is refused with a message when the list holds the name in any case;
// editing, the name is read-only. Esc in either field cancels. The dialog
// keeps its width in [AddVarControls] and is made anew for every use.

#include "util/Keys.h"

#include <QDialog>
#include <QString>

namespace sw {

class TQelEdit;
class TQelIniFileStore;
class TQelLabel;
class TQelOvcCompState;
class TVariableList;

class TfrmAddVar : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kStateSection = "AddVarControls";
    static constexpr int kInitialWidth = 321;
    // The least height; a large font makes the dialog taller.
    static constexpr int kHeight = 68;
    static constexpr int kMinWidth = 120;

    // `variables` is the list the name must not be in yet; `store` keeps the
    // dialog's size (none in tests that do not need it).
    TfrmAddVar(const TVariableList& variables, TQelIniFileStore* store, QWidget* parent);
    ~TfrmAddVar() override;

    TQelEdit* NameField() const { return edtName; }
    TQelEdit* ValueField() const { return edtValue; }

    // Key-down of both fields; `sender` is the field.
    void edtValueKeyDown(const TQelEdit* sender, int& key, ShiftState shift);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void LayoutControls();
    // A field as tall as its font needs, and never under 22 pixels.
    int FieldHeight() const;
    int DialogHeight() const;
    void resizeEvent(QResizeEvent* event) override;

    const TVariableList& FVariables;
    TQelLabel* lblName = nullptr;
    TQelEdit* edtName = nullptr;
    TQelLabel* lblValue = nullptr;
    TQelEdit* edtValue = nullptr;
    TQelOvcCompState* QelOvcCompState1 = nullptr;
};

}  // namespace sw
