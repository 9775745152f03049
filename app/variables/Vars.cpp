// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/variables/Vars.h"

#include "app/input/InputRules.h"
#include "app/variables/AddVar.h"
#include "app/variables/VariableList.h"
#include "app/variables/VariablesRules.h"
#include "controls/Announcer.h"
#include "controls/ContextMenuKey.h"
#include "controls/Edit.h"
#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "controls/ListBox.h"
#include "controls/MenuIcons.h"
#include "controls/OVCCompState.h"
#include "controls/WindowColors.h"
#include "platform/ToolWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include <array>

namespace sw {
namespace {

// Light cyan: the selected entry while the list does not have the focus.
constexpr TColor kUnfocusedSelection = 16777162;
constexpr int kTextIndent = 2;
constexpr int kTabStopCharacters = 8;
constexpr std::array<TMenuIcon, 3> kVariablesMenuIcons = {{
    {"pmoAdd", "list-add"},
    {"pmoEdit", "document-properties"},
    {"pmoDelete", "list-remove"},
}};

QString LineText(const TVariableList& variables, std::size_t index) {
    return QString::fromStdString(variables.Line(index));
}

}  // namespace

// The window keeps variables as a reference and store as a bare pointer and uses both for its
// dialogs, so they must outlive it. A null store is allowed and switches compVars off.
TfrmVars::TfrmVars(TVariableList& variables, QWidget* mainWindow, TQelIniFileStore* store)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FVariables(variables),
      FMainWindow(mainWindow),
      FStore(store) {
    setObjectName("frmVars");
    DeclareToolWindow(*this);
    setWindowTitle("Custom Variables");
    CreateControls();
    CreateMenu();
    resize(kInitialWidth, kInitialHeight);
    FillList();

    compVars = new TQelOvcCompState(this);
    compVars->setObjectName("compVars");
    compVars->SetSection(kStateSection);
    compVars->SetStorage(store);
    compVars->SetStoreFormSize(true);
    compVars->SetActive(store != nullptr);
    // Comes after the resize to the initial size, which would otherwise overwrite a size read back
    // from the settings.
    compVars->RestoreState();
}

// compVars is a child object, deleted by the QWidget base destructor after this body has run, so
// it can still be used here.
TfrmVars::~TfrmVars() {
    // Open at the end, the window may have changed size since a close saved it.
    compVars->SaveState();
}

void TfrmVars::WriteStateSnapshot() { compVars->WriteSnapshot(); }

void TfrmVars::CreateControls() {
    lbxVars = new TQelListBox(this);
    lbxVars->setObjectName("lbxVars");
    lbxVars->SetSorted(true);
    lbxVars->SetExtendedSelect(false);
    lbxVars->SetItemHeight(kItemHeight);
    lbxVars->SetExpandTabs(true);
    lbxVars->setAccessibleName("Variables");
    // An empty list says how to fill it: the commands are keys and a context menu.
    lbxVars->SetEmptyHint("Insert adds a variable; Enter edits; Delete removes");
    lbxVars->SetSpokenText([this](const QString& line) {
        return QString::fromStdString(FDecimalPoint.ToShown(SpokenVariable(line.toStdString())));
    });
    lbxVars->setMinimumSize(kListMinWidth, kListMinHeight);
    // The fixed cyan keeps its black text whatever the system's text colour.
    lbxVars->ColorFocused()->SetFont(clBlack);
    lbxVars->ColorFocused()->SetBackground(clAqua);
    lbxVars->ColorSelected()->SetFont(clBlack);
    lbxVars->ColorSelected()->SetBackground(kUnfocusedSelection);
    connect(lbxVars, &TQelCustomListBox::OnDrawText, this,
            [this](TQelCustomListBox* sender, QPainter* canvas, int index, const QRect& rect, TOwnerDrawState) {
                lbxVarsDrawText(sender, canvas, index, rect);
            });
    lbxVars->OnKeyDown().Add(this, [this](int& key, ShiftState shift) { lbxVarsKeyDown(key, shift); });
    lbxVars->installEventFilter(this);
    connect(lbxVars, &TQelCustomListBox::OnDblClick, this, [this] { pmoEditClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbxVars);
    new TQelAnnouncer(this);
}

void TfrmVars::CreateMenu() {
    pumVars = new QMenu(this);
    pumVars->setObjectName("pumVars");
    pmoAdd = pumVars->addAction("&Add");
    pmoAdd->setObjectName("pmoAdd");
    pmoAdd->setShortcut(QKeySequence(Qt::Key_Insert));
    pmoEdit = pumVars->addAction("&Edit");
    pmoEdit->setObjectName("pmoEdit");
    // Shown beside the item; in the list itself Enter edits (lbxVarsKeyDown),
    // so the shortcut works only while the menu is open.
    pmoEdit->setShortcut(QKeySequence(Qt::Key_Enter));
    pmoDelete = pumVars->addAction("&Delete");
    pmoDelete->setObjectName("pmoDelete");
    pmoDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    LoadIconsOnFirstShow(*pumVars, kVariablesMenuIcons);
    // The shortcuts work while the menu is closed, too.
    addAction(pmoAdd);
    addAction(pmoDelete);
    connect(pmoAdd, &QAction::triggered, this, &TfrmVars::pmoAddClick);
    connect(pmoEdit, &QAction::triggered, this, &TfrmVars::pmoEditClick);
    connect(pmoDelete, &QAction::triggered, this, &TfrmVars::pmoDeleteClick);
    // Disabled items lose their shortcuts; once the menu is gone Del must work
    // again when an entry gets selected.
    connect(pumVars, &QMenu::aboutToHide, this, [this] {
        pmoEdit->setEnabled(true);
        pmoDelete->setEnabled(true);
    });
    lbxVars->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lbxVars, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        pumVarsPopup();
        ExecContextMenu(*pumVars, *lbxVars->viewport(), position);
    });
}

void TfrmVars::FillList() {
    QStringList lines;
    lines.reserve(qsizetype(FVariables.Count()));
    for (std::size_t i = 0; i < FVariables.Count(); ++i) lines.append(LineText(FVariables, i));
    lbxVars->SetItems(lines);
}

bool TfrmVars::eventFilter(QObject* watched, QEvent* event) {
    // A tool window hands the keys it does not use to its main window's
    // shortcuts; F2 there would show this window again instead of reaching
    // the list, which gives the focus back to the input line.
    if (watched == lbxVars && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
            // Accepting a ShortcutOverride makes Qt send F2 as an ordinary key press instead of a
            // shortcut, and lbxVarsKeyDown then handles it.
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Showing and closing ----

void TfrmVars::ShowVariables() {
    show();
    raise();
    activateWindow();
    lbxVars->setFocus();
}

void TfrmVars::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example after a minimise, and must
    // not move the window or touch FTag.
    if (!event->spontaneous()) FormShow();
}

void TfrmVars::FormShow() {
    // Frames as the window manager draws them now; before its first show this
    // window has none yet, and gets one like the main window's.
    const QMargins mainMargins = FMainWindow->windowHandle() ? FMainWindow->windowHandle()->frameMargins() : QMargins();
    const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QMargins ownMargins = known.isNull() ? mainMargins : known;
    const QRect main = FMainWindow->geometry().marginsAdded(mainMargins);
    const QRect own = geometry().marginsAdded(ownMargins);
    QScreen* screen = FMainWindow->screen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(main.topLeft(), own.size());
    const TPoint corner =
        VariablesWindowPlace({main.x(), main.y(), main.width(), main.height()}, own.width(), own.height(),
                             {desktop.x(), desktop.y(), desktop.width(), desktop.height()});
    // Once Qt knows the frame it places the frame; before, the inner window.
    if (known.isNull())
        setGeometry(QRect(QPoint(corner.X, corner.Y), own.size()).marginsRemoved(ownMargins));
    else
        move(corner.X, corner.Y);
    FTag = 1;
}

void TfrmVars::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// Reached by Esc and the title bar's button alike through closeEvent; a plain hide() sends no
// close event and leaves FTag at 1.
void TfrmVars::FormClose() { FTag = 0; }

// ---- The list ----

void TfrmVars::lbxVarsKeyDown(int& key, ShiftState shift) {
    // Ctrl+Enter goes to the input line from here too, as from the main
    // window's panes and lists.
    if (ReturnsToInput(key, shift)) {
        emit FocusInputRequested();
        key = 0;
        return;
    }
    // From here on bare keys only; a key that is not set to 0 counts as unused and stays for the
    // list.
    if (shift != 0) return;
    switch (key) {
        case kVkReturn:
            if (SelectedVariable())
                pmoEditClick();
            else
                pmoAddClick();
            break;
        case kVkEscape: close(); break;
        case kVkF2: emit FocusInputRequested(); break;
        default: return;
    }
    key = 0;
}

void TfrmVars::lbxVarsDrawText(TQelCustomListBox* sender, QPainter* canvas, int index, const QRect& rect) {
    const TDrawnVariable drawn = DrawnVariable(sender->ItemText(index).toStdString());
    QFont bold = canvas->font();
    bold.setBold(true);
    const QFont regular = canvas->font();
    const QString name = QString::fromStdString(drawn.Name);
    canvas->setFont(bold);
    canvas->drawText(QRect(rect.left() + kTextIndent, rect.top(), rect.width(), rect.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
    int x = kTextIndent + QFontMetrics(bold).horizontalAdvance(name);
    canvas->setFont(regular);
    const QFontMetrics metrics(regular);
    const int stop = kTabStopCharacters * metrics.averageCharWidth();
    // Tab stops count from the list's left edge, so the values line up in
    // columns whatever the names' widths.
    const QStringList pieces = QString::fromStdString(FDecimalPoint.ToShown(drawn.Rest)).split(u'\t');
    // DrawnVariable's two leading tabs split into two empty pieces ahead of the value. With stops
    // every 48 pixels and a name ending at x = 50, the first tab moves x to 96 and the second to
    // 144, where the value is drawn. A tab inside the value moves on to a further stop.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) x = NextTabStop(x, stop);
        // Tested after x has moved, because an empty piece still stands for a tab.
        if (pieces[i].isEmpty()) continue;
        canvas->drawText(QRect(rect.left() + x, rect.top(), std::max(rect.width() - x, 0), rect.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, pieces[i]);
        x += metrics.horizontalAdvance(pieces[i]);
    }
}

std::optional<std::size_t> TfrmVars::SelectedVariable() const {
    const int row = lbxVars->currentRow();
    // An empty list has the current row -1, and a current row may be unselected; both count as no
    // selection, so Enter adds instead of editing.
    if (row < 0 || row >= lbxVars->count() || !lbxVars->item(row)->isSelected()) return std::nullopt;
    const std::string line = lbxVars->ItemText(row).toStdString();
    // Names hold letters alone, so the first "=" ends the name even when the value contains
    // another one.
    return FVariables.IndexOf(line.substr(0, line.find('=')));
}

void TfrmVars::SelectRow(int row) {
    lbxVars->setCurrentRow(row);
    // SelectedVariable wants the row selected, not merely current, so both are set; a row out of
    // range is left alone.
    if (row >= 0 && row < lbxVars->count()) lbxVars->item(row)->setSelected(true);
}

void TfrmVars::pumVarsPopup() {
    const bool selected = SelectedVariable().has_value();
    pmoEdit->setEnabled(selected);
    pmoDelete->setEnabled(selected);
}

void TfrmVars::pmoAddClick() {
    const std::optional<std::pair<std::string, std::string>> added = AddVariable();
    if (!added) return;
    try {
        // A duplicate or invalid name raises EVariable here, before the box is touched, so a
        // refused variable leaves both copies alone and sends no signal.
        const std::size_t index = FVariables.Add(added->first, added->second);
        // The box sorts for itself, so the row to select is the one AddItem returns; index serves
        // only to fetch the text.
        SelectRow(lbxVars->AddItem(LineText(FVariables, index)));
    } catch (const EVariable& error) {
        ReportApplicationError(QString::fromStdString(error.Message()));
        return;
    }
    emit VariablesChanged();
}

void TfrmVars::pmoEditClick() {
    const std::optional<std::size_t> index = SelectedVariable();
    if (!index) return;
    const int row = lbxVars->currentRow();
    const TVariable variable = FVariables.At(*index);
    const std::optional<std::string> value = EditVariable(variable.Name, variable.Value);
    if (!value) return;
    FVariables.SetValue(*index, *value);
    lbxVars->SetItemText(row, LineText(FVariables, *index));
    SelectRow(row);
    emit VariablesChanged();
}

void TfrmVars::pmoDeleteClick() {
    const std::optional<std::size_t> index = SelectedVariable();
    if (!index) return;
    FVariables.Remove(*index);
    // takeItem gives up ownership, so the item has to be deleted here. Removing from FVariables
    // has not moved the box's current row.
    delete lbxVars->takeItem(lbxVars->currentRow());
    emit VariablesChanged();
}

// ---- The dialog ----

std::optional<std::pair<std::string, std::string>> TfrmVars::AddVariable() {
    TfrmAddVar dialog(FVariables, FStore, this);
    dialog.move(frameGeometry().topLeft());
    const int answer = dialog.exec();
    TakeFocusBack();
    if (answer != QDialog::Accepted) return std::nullopt;
    return std::make_pair(dialog.NameField()->text().toStdString(),
                          FDecimalPoint.ToEngine(dialog.ValueField()->text().toStdString()));
}

std::optional<std::string> TfrmVars::EditVariable(const std::string& name, const std::string& value) {
    TfrmAddVar dialog(FVariables, FStore, this);
    dialog.move(frameGeometry().topLeft());
    dialog.NameField()->SetText(QString::fromStdString(name));
    dialog.NameField()->setReadOnly(true);
    dialog.ValueField()->SetText(QString::fromStdString(FDecimalPoint.ToShown(value)));
    const int answer = dialog.exec();
    TakeFocusBack();
    if (answer != QDialog::Accepted) return std::nullopt;
    return FDecimalPoint.ToEngine(dialog.ValueField()->text().toStdString());
}

void TfrmVars::TakeFocusBack() {
    // The window manager gives the focus to the main window once the dialog
    // is gone; the list it came from takes it back.
    activateWindow();
    lbxVars->setFocus();
}

void TfrmVars::SetDecimalPoint(TDecimalPoint point) {
    FDecimalPoint = point;
    // The rows hold unconverted text, so a repaint is enough and the selection stays.
    lbxVars->viewport()->update();
}

}  // namespace sw
