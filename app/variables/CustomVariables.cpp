#include "app/variables/CustomVariables.h"

#include "app/variables/VariableList.h"
#include "app/variables/Vars.h"
#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "controls/StateValues.h"
#include "util/Exception.h"

#include <QAction>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <vector>

namespace sw {
namespace {

const QString kItemsSection = TCustomVariables::kItemsSection;
const QString kItemPrefix = QStringLiteral("Item");

// n for the key "Item<n>" (as written, in any letter case), or none.
std::optional<int> ItemNumber(const QString& key) {
    if (!key.startsWith(kItemPrefix, Qt::CaseInsensitive)) return std::nullopt;
    bool ok = false;
    const QString digits = key.mid(kItemPrefix.size());
    const int number = digits.toInt(&ok);
    if (!ok || number < 0 || digits != QString::number(number)) return std::nullopt;
    return number;
}

}  // namespace

TVariableList ReadVariables(TQelIniFileStore& store) {
    store.Open();
    const int count = TextToInteger(TrimValue(store.ReadString(kItemsSection, "Count", "0")));
    // The items the file holds, not Count look-ups: a hand-edited Count of
    // two thousand million costs nothing. A missing item would read as an
    // empty line, which is no variable.
    std::vector<std::pair<int, std::string>> items;
    if (count > 0) {
        for (const auto& [key, value] : store.ReadSectionValues(kItemsSection))
            if (const std::optional<int> number = ItemNumber(key); number && *number < count)
                items.emplace_back(*number, value.toStdString());
    }
    store.Close();
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (auto& item : items) lines.push_back(std::move(item.second));
    return TVariableList::FromLines(lines);
}

void WriteVariables(TQelIniFileStore& store, const TVariableList& variables) {
    store.Open();
    store.EraseSection(kItemsSection);
    if (!variables.Empty()) {
        store.WriteInteger(kItemsSection, "Count", int(variables.Count()));
        for (std::size_t i = 0; i < variables.Count(); ++i)
            store.WriteString(kItemsSection, kItemPrefix + QString::number(i),
                              QString::fromStdString(variables.Line(i)));
    }
    store.Close();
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
    mainWindow->installEventFilter(this);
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
        connect(FWindow, &TfrmVars::VariablesChanged, this, &TCustomVariables::VariablesChanged);
        connect(FWindow, &TfrmVars::FocusInputRequested, this, &TCustomVariables::FocusInputRequested);
    }
    FWindow->ShowVariables();
}

void TCustomVariables::SaveAndClose() {
    delete FWindow;
    if (!FStore || FReadFailed) return;
    try {
        WriteVariables(*FStore, *FVariables);
    } catch (const Exception& error) {
        ReportApplicationError(QString::fromStdString(error.Message()));
    }
}

bool TCustomVariables::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FMainWindow && event->type() == QEvent::Show && FShowWithMainWindow) {
        FShowWithMainWindow = false;
        // After the main window's own show handling, which may move it.
        QTimer::singleShot(0, this, &TCustomVariables::MainWindowRestored);
    }
    return QObject::eventFilter(watched, event);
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
