// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmVars, the "Custom Variables" window: a small tool window beside the
// calculator whose list lbxVars shows the variables, each name in bold and
// its value in tab columns after it. Its menu pumVars adds (Ins), edits and
// deletes (Del) them; Enter edits the selected entry or adds one, Esc closes
// the window, F2 hands the focus back to the calculator's input line.
//
// The window only edits: the list itself (TVariableList) belongs to the main
// window's variables controller, so the names resolve while this window is
// hidden or was never made. compVars keeps the window's size in
// [CustomVariables]; the controller keeps the entries in
// [CustomVariables.lbxVars.Items].

#include "util/DecimalComma.h"
#include "util/Keys.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>

class QAction;
class QMenu;
class QPainter;

namespace sw {

class TQelCustomListBox;
class TQelIniFileStore;
class TQelListBox;
class TQelOvcCompState;
class TVariableList;

class TfrmVars : public QWidget {
    Q_OBJECT
    // 1 while the window is shown, 0 after it was closed; the main window
    // brings it back after a minimise when it was 1.
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    static constexpr const char* kStateSection = "CustomVariables";
    static constexpr int kInitialWidth = 223;
    static constexpr int kInitialHeight = 128;
    static constexpr int kListMinWidth = 174;
    static constexpr int kListMinHeight = 20;
    static constexpr int kItemHeight = 16;

    // `mainWindow` is the window it opens beside; `store` keeps its size.
    TfrmVars(TVariableList& variables, QWidget* mainWindow, TQelIniFileStore* store);
    ~TfrmVars() override;
    // Writes the window's size into the open settings store as it is now.
    void WriteStateSnapshot();

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    // Shows the window beside the main window, or brings it to the front.
    void ShowVariables();
    // Values are kept with the engine's "."; with the Decimal Comma option
    // the list and the dialog show them with ",", and "," typed is read back.
    void SetDecimalPoint(TDecimalPoint point);
    // The dialog for a new variable: its name and value when accepted.
    std::optional<std::pair<std::string, std::string>> AddVariable();
    // The dialog for the variable `name`: its new value when accepted.
    std::optional<std::string> EditVariable(const std::string& name, const std::string& value);
    // After the dialog, OK or not: this window active, its list focused.
    void TakeFocusBack();

    // Handlers, public for tests.
    void lbxVarsKeyDown(int& key, ShiftState shift);
    void lbxVarsDrawText(TQelCustomListBox* sender, QPainter* canvas, int index, const QRect& rect);
    void pumVarsPopup();
    void pmoAddClick();
    void pmoEditClick();
    void pmoDeleteClick();

signals:
    // An entry was added, changed or removed.
    void VariablesChanged();
    // F2 in the list: the focus goes to the calculator's input line.
    void FocusInputRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    void FillList();
    void FormShow();
    void FormClose();
    // The list's entry for the selected row; none when nothing is selected.
    std::optional<std::size_t> SelectedVariable() const;
    void SelectRow(int row);

    TVariableList& FVariables;
    QWidget* FMainWindow;
    TQelIniFileStore* FStore;
    int FTag = 0;
    TDecimalPoint FDecimalPoint;

    TQelListBox* lbxVars = nullptr;
    QMenu* pumVars = nullptr;
    QAction* pmoAdd = nullptr;
    QAction* pmoEdit = nullptr;
    QAction* pmoDelete = nullptr;
    TQelOvcCompState* compVars = nullptr;
};

}  // namespace sw
