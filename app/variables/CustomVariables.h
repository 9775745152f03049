// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCustomVariables: the custom variables of the main window. It owns the
// list (TVariableList), read from [CustomVariables.lbxVars.Items] at start-up
// so that names resolve before the variables window was ever shown, and
// written back when the program ends. The window TfrmVars is made on the
// first Variables command (pmoVars, F2) and kept until the end. While the
// main window is minimised the variables window is closed, and it comes back
// on restore when it was open (its Tag).

#include "util/DecimalComma.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QWidget;

namespace sw {

class TQelIniFileStore;
class TVariableList;
class TfrmVars;

// The list section's lines: "Count" and "Item0"... Lines that are no valid
// variable, and names that an earlier line holds already, are left out.
TVariableList ReadVariables(TQelIniFileStore& store);
// Replaces the section by the list's lines; an empty list leaves no section.
void WriteVariables(TQelIniFileStore& store, const TVariableList& variables);

class TCustomVariables : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kItemsSection = "CustomVariables.lbxVars.Items";

    // `mainWindow` is the window the variables window opens beside, and whose
    // minimising it follows; `pmoVars` shows the window; `store` is the
    // settings file. Reads the variables.
    TCustomVariables(QWidget* mainWindow, QAction* pmoVars, TQelIniFileStore* store);
    ~TCustomVariables() override;

    // FindVariable: the value of the variable `name`, letter case aside.
    std::optional<std::string> Find(std::string_view name) const;
    const TVariableList& Variables() const { return *FVariables; }
    // The variables window, made by the first call.
    void ShowVariables();
    // The decimal point the variables window shows values with.
    void SetDecimalPoint(TDecimalPoint point);
    // Null until the first ShowVariables.
    TfrmVars* Window() const;
    // Writes the list, and the variables window's size when it was made, into
    // the settings store (the caller opens it around the write, so that the
    // file is written once). Raises what the store raises.
    void WriteState();
    // Closes the variables window for good (its size is saved); the main
    // window calls it while it is destroyed.
    void CloseWindow();
    // The main window goes to the tray or comes back: the variables window is
    // closed keeping its open mark, and shown again when the mark is set.
    // The window comes back once the main window is on the screen again,
    // not while it is still hidden.
    void MainWindowMinimized();
    void MainWindowRestored();
    // The main window is on the screen after a show.
    void MainWindowExposed();

signals:
    // An entry was added, changed or removed in the window.
    void VariablesChanged();
    // F2 in the variables window.
    void FocusInputRequested();
    // The variables window was made, with its list lbxVars.
    void ListCreated(QWidget& list);

private:
    QWidget* FMainWindow;
    QPointer<TQelIniFileStore> FStore;
    std::unique_ptr<TVariableList> FVariables;
    // A list that could not be read is not written over the file's.
    bool FReadFailed = false;
    QPointer<TfrmVars> FWindow;
    // Restored while the main window was still hidden.
    bool FShowWithMainWindow = false;
    TDecimalPoint FDecimalPoint;
};

}  // namespace sw
