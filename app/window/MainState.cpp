// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state on disk: the INI file store ifsMain, the state
// component compState with the designed stored keys, and the state saving
// that writes every section of the settings file in one write.
#include "app/evaluation/Evaluation.h"
#include "app/evaluation/HistoryKeeping.h"
#include "app/hotkey/Tray.h"
#include "app/startup/StateSaving.h"
#include "app/variables/CustomVariables.h"
#include "app/window/MainWindow.h"
#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "controls/OVCCompState.h"

#include <QCoreApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace sw {

void TfrmMain::CreateStateStorage() {
    ifsMain = new TQelIniFileStore(this);
    ifsMain->setObjectName("ifsMain");
    ifsMain->SetIniFileName("Sumwright");
    ifsMain->SetUseExeDir(true);
    ifsMain->SetExeDirectory(QString::fromStdString(FPlace.SettingsDirectory));

    compState = new TQelOvcCompState(this);
    compState->setObjectName("compState");
    compState->SetSection(kStateSection);
    compState->SetStorage(ifsMain);
    compState->SetStoredProperties(DesignedStoredProperties());
    compState->SetStoreFormPosition(true);
    compState->SetStoreFormSize(true);
    // The input line is kept with the engine's ".", whatever the user reads.
    compState->SetStoredTextForm(
        "edtInput.Text",
        [this](const QString& shown) {
            return QString::fromStdString(FEvaluation->DecimalPoint().ToEngine(shown.toStdString()));
        },
        [this](const QString& stored) {
            return QString::fromStdString(FEvaluation->DecimalPoint().ToShown(stored.toStdString()));
        });
    // Sizes a hand-edited file may hold beyond what the screen and the
    // layout allow keep their designed values.
    const int screenWidth = screen() ? screen()->availableVirtualSize().width() : QWIDGETSIZE_MAX;
    compState->SetStoredRange("pnlKeypad.Width", 0, std::max(screenWidth - kMainMinWidth, kKeypadMinWidth));
    compState->SetStoredRange("spl.Left", 0, screenWidth);
    compState->SetStoredRange("pmoShortcut.Tag", 0, 0xFFFF);
    compState->LookupControls();
    // The close saves everything in one write of the state saving's.
    compState->SetSaveOnClose(false);
    connect(compState, &TQelOvcCompState::OnRestoreState, this, &TfrmMain::compStateRestoreState);
    connect(compState, &TQelOvcCompState::OnSaveState, this, &TfrmMain::compStateSaveState);
    FStateSaving = new TStateSaving(
        *ifsMain, [this](TStateSaving::TSaveKind kind) { WriteState(kind); },
        [this] { FHistory->Save(FOptions.KeepHistory); }, this);
}

void TfrmMain::WriteState(TStateSaving::TSaveKind kind) {
    if (kind == TStateSaving::TSaveKind::Close)
        compState->SaveState();
    else
        compState->WriteSnapshot();
    FVariables->WriteState();
    WriteOptions(*ifsMain, FOptions, FTray->IsMinimized());
}

void TfrmMain::compStateSaveState() {
    // The program's path for other programs to find; nothing here reads it.
    QSettings registry("Ostrel", "Calculator");
    registry.setValue("Default", QCoreApplication::applicationFilePath());
    registry.sync();
    if (registry.status() != QSettings::NoError)
        ReportFileError("Cannot write the program's path to " + registry.fileName());
}

}  // namespace sw
