// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/variables/CustomVariables.h"

#include "app/variables/VariableList.h"
#include "app/variables/Vars.h"
#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "util/Exception.h"

#include <QAction>
#include <QWidget>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace sw {
namespace {

const QString kItemsSection = TCustomVariables::kItemsSection;

}  // namespace

TVariableList ReadVariables(TQelIniFileStore& store) {
    // A missing item reads as an empty line, which is no variable.
    const std::optional<QStringList> read = store.ReadList(kItemsSection);
    std::vector<std::string> lines;
    if (read) {
        lines.reserve(std::size_t(read->size()));
        for (const QString& line : *read) lines.push_back(line.toStdString());
    }
    return TVariableList::FromLines(lines);
}

void WriteVariables(TQelIniFileStore& store, const TVariableList& variables) {
    QStringList lines;
    lines.reserve(qsizetype(variables.Count()));
    for (std::size_t i = 0; i < variables.Count(); ++i) lines.append(QString::fromStdString(variables.Line(i)));
    store.WriteList(kItemsSection, lines);
}

TCustomVariables::TCustomVariables(QWidget* mainWindow, QAction* pmoVars, TQelIniFileStore* store)
    : QObject(mainWindow), FMainWindow(mainWindow), FStore(store), FVariables(std::make_unique<TVariableList>()) {
    try {
        *FVariables = ReadVariables(*store);
    } catch (const std::exception& error) {
        FReadFailed = true;
        ReportApplicationError(QString::fromUtf8(error.what()));
    }
    connect(pmoVars, &QAction::triggered, this, &TCustomVariables::ShowVariables);
}

TCustomVariables::~TCustomVariables() {
    // The window edits the list by reference; it must not outlive it.
    delete FWindow;
}

std::optional<std::string> TCustomVariables::Find(std::string_view name) const { return FVariables->Find(name); }

TfrmVars* TCustomVariables::Window() const { return FWindow; }

void TCustomVariables::ShowVariables() {
    if (!FWindow) {
        FWindow = new TfrmVars(*FVariables, FMainWindow, FStore);
        emit ListCreated(*FWindow->findChild<QWidget*>("lbxVars"));
        connect(FWindow, &TfrmVars::VariablesChanged, this, &TCustomVariables::VariablesChanged);
        connect(FWindow, &TfrmVars::FocusInputRequested, this, &TCustomVariables::FocusInputRequested);
        FWindow->SetDecimalPoint(FDecimalPoint);
    }
    FWindow->ShowVariables();
}

void TCustomVariables::SetDecimalPoint(TDecimalPoint point) {
    FDecimalPoint = point;
    if (FWindow) FWindow->SetDecimalPoint(point);
}

void TCustomVariables::WriteState() {
    if (!FStore) return;
    // A list that could not be read is not written over the file's.
    if (!FReadFailed) WriteVariables(*FStore, *FVariables);
    if (FWindow) FWindow->WriteStateSnapshot();
}

void TCustomVariables::CloseWindow() { delete FWindow; }

void TCustomVariables::MainWindowExposed() {
    // Not before: until the window manager has framed the main window again,
    // its place and frame read as bare (no frame, the frame's corner as the
    // window's), and the variables window would land over it.
    if (std::exchange(FShowWithMainWindow, false)) MainWindowRestored();
}

void TCustomVariables::MainWindowMinimized() {
    if (!FWindow || !FWindow->isVisible()) return;
    // Closed, but still marked open, so that the restore brings it back.
    const int tag = FWindow->Tag();
    FWindow->close();
    FWindow->SetTag(tag);
}

void TCustomVariables::MainWindowRestored() {
    if (!FWindow || FWindow->Tag() != 1) return;
    if (!FMainWindow->isVisible() || FMainWindow->isMinimized()) {
        FShowWithMainWindow = true;
        return;
    }
    // A window manager may have minimised it along with the main window.
    FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowMinimized);
    FWindow->show();
}

}  // namespace sw
