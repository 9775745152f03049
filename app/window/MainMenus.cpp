// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two menus, built under the names the settings file and the
// shortcuts know: the context menu pumMain and the tray menu pumTray, and
// the commands of their items that the window runs itself.
#include "app/categories/CategoriesPanel.h"
#include "app/clipboard/ClipboardBank.h"
#include "app/startup/About.h"
#include "app/startup/HelpPlace.h"
#include "app/startup/Pictures.h"
#include "app/window/MainWindow.h"
#include "controls/Announcer.h"
#include "controls/ContextMenuKey.h"
#include "controls/Edit.h"
#include "controls/ErrorReport.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/MenuIcons.h"
#include "controls/Panels.h"
#include "platform/FontDialog.h"
#include "platform/StayOnTop.h"
#include "util/Exception.h"

#include <QAction>
#include <QActionGroup>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUrl>

#include <array>

namespace sw {
namespace {

// The result formats as both menus show them: the main menu's items carry
// Ctrl shortcuts, the tray menu's none.
struct TFormatRow {
    TResultFormat Format;
    // Object names of the two actions for this format, one per menu; Caption is the visible text
    // that both share.
    const char* MainName;
    const char* TrayName;
    const char* Caption;
    // The letter alone: CreateMenus joins it with Ctrl, so Qt::Key_H becomes Ctrl+H.
    Qt::Key Key;
};
// The order of the rows matters. Both menus store their actions in FFormatItems at the row's
// index, and the members pmoDecimal to pmoSci and mniDec to mniSci are then taken from indexes 0
// to 3. If the Decimal and Roman rows changed places, pmoDecimal would point to the Roman item and
// that one would be checked at start.
constexpr std::array<TFormatRow, 4> kFormatRows = {{
    {TResultFormat::Decimal, "pmoDecimal", "mniDec", "&Decimal", Qt::Key_D},
    {TResultFormat::Hexadecimal, "pmoHex", "mniHex", "&Hexadecimal", Qt::Key_H},
    {TResultFormat::Roman, "pmoRoman", "mniRom", "&Roman", Qt::Key_R},
    {TResultFormat::Scientific, "pmoSci", "mniSci", "&Scientific", Qt::Key_S},
}};

// The items with icons, by the desktop icon theme's names.
constexpr std::array<TMenuIcon, 14> kMainMenuIcons = {{
    {"pmoFont", "preferences-desktop-font"},
    {"pmoEdtUndo", "edit-undo"},
    {"pmoEdtCut", "edit-cut"},
    {"pmoEdtCopy", "edit-copy"},
    {"pmoEdtPaste", "edit-paste"},
    {"pmoEdtSelectAll", "edit-select-all"},
    {"pmoCBPaste", "insert-text"},
    {"pmoCBAdd", "list-add"},
    {"pmoCBDelete", "list-remove"},
    {"pmoClearHistory", "edit-clear"},
    {"pmoShortcut", "preferences-desktop-keyboard-shortcuts"},
    {"pmoVars", "document-properties"},
    {"pmoHelp", "help-contents"},
    {"pmoAbout", "help-about"},
}};
// The first name in each pair must be the object name that CreateTrayMenu gives the item.
constexpr std::array<TMenuIcon, 3> kTrayMenuIcons = {{
    {"mniEvalClip", "accessories-calculator"},
    {"mniClose", "application-exit"},
    {"mniRestore", "view-restore"},
}};

}  // namespace

// The menu owns the new action. An item without a shortcut is not added to the window's own
// actions, because it has nothing to trigger outside the menu.
QAction* TfrmMain::AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // Shortcuts of a menu work only while it is open; the window carries
    // them too, so that they work wherever the focus is.
    if (!shortcut.isEmpty()) addAction(item);
    return item;
}

QMenu* TfrmMain::AddSubmenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* submenu = menu->addMenu(caption);
    submenu->setObjectName(name);
    // The submenu and the item that opens it are two objects, so they get two names: for "pmoShow"
    // the item is "pmoShowItem".
    submenu->menuAction()->setObjectName(QString(name) + "Item");
    return submenu;
}

void TfrmMain::AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); }

// Builds the items and their designed check marks; ConnectMenus attaches the commands later. It
// has to run before the layout and the features are made, since they are handed pointers to these
// actions.
void TfrmMain::CreateMenus() {
    pumMain = new QMenu(this);
    pumMain->setObjectName("pumMain");
    pmoFont = AddItem(pumMain, "pmoFont", "&Font...", QKeySequence(Qt::CTRL | Qt::Key_F));
    // This separator and pmoEdtN2 are kept as members because pumMainPopup hides them together
    // with the edit items they divide.
    pmoEdtN1 = pumMain->addSeparator();
    pmoEdtN1->setObjectName("pmoEdtN1");
    pmoEdtUndo = AddItem(pumMain, "pmoEdtUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    pmoEdtN2 = pumMain->addSeparator();
    pmoEdtN2->setObjectName("pmoEdtN2");
    pmoEdtCut = AddItem(pumMain, "pmoEdtCut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X));
    pmoEdtCopy = AddItem(pumMain, "pmoEdtCopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    pmoEdtPaste = AddItem(pumMain, "pmoEdtPaste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    pmoEdtSelectAll = AddItem(pumMain, "pmoEdtSelectAll", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A));
    pmoCBPaste = AddItem(pumMain, "pmoCBPaste", "Insert &Value");
    pmoCBPaste->setStatusTip("Insert selected entry into expression");
    pmoCBAdd = AddItem(pumMain, "pmoCBAdd", "&New Entry");
    pmoCBAdd->setStatusTip("Add selected text as new custom clipboard entry");
    pmoCBDelete = AddItem(pumMain, "pmoCBDelete", "&Delete");
    pmoCBDelete->setStatusTip("Delete highlighted entries from custom clipboard");
    pmoCatPage = AddItem(pumMain, "pmoCatPage", "Next &Page", QKeySequence(Qt::CTRL | Qt::Key_N));
    pmoNewCat = AddItem(pumMain, "pmoNewCat", "New &Category...");
    pmoNewCat->setVisible(false);
    pmoNewUnit = AddItem(pumMain, "pmoNewUnit", "New U&nit...");
    pmoNewUnit->setVisible(false);
    AddSeparator(pumMain, "N1");

    pmoShow = AddSubmenu(pumMain, "pmoShow", "&Show");
    pmoRes = AddItem(pmoShow, "pmoRes", "&Results", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    pmoEnt = AddItem(pmoShow, "pmoEnt", "&Entries", QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    // An action group is exclusive by default: checking one pane's item unchecks the other, so
    // pmoShowClick needs to check just the item of the pane it shows.
    auto* panes = new QActionGroup(this);
    for (QAction* item : {pmoRes, pmoEnt}) {
        item->setCheckable(true);
        panes->addAction(item);
    }
    pmoRes->setChecked(true);

    pmoResult = AddSubmenu(pumMain, "pmoResult", "&Result");
    auto* formats = new QActionGroup(this);
    // Fills the Format and Main parts of each entry; CreateTrayMenu adds the Tray part at the same
    // index. TEvaluation receives the array, so both menus must be built before CreateFeatures
    // runs.
    for (std::size_t i = 0; i < kFormatRows.size(); ++i) {
        const TFormatRow& row = kFormatRows[i];
        FFormatItems[i].Format = row.Format;
        FFormatItems[i].Main = AddItem(pmoResult, row.MainName, row.Caption, QKeySequence(Qt::CTRL | row.Key));
        FFormatItems[i].Main->setCheckable(true);
        formats->addAction(FFormatItems[i].Main);
    }
    pmoDecimal = FFormatItems[0].Main;
    pmoHex = FFormatItems[1].Main;
    pmoRoman = FFormatItems[2].Main;
    pmoSci = FFormatItems[3].Main;
    pmoDecimal->setChecked(true);

    pmoPanels = AddSubmenu(pumMain, "pmoPanels", "Vie&w");
    pmoTop = AddItem(pmoPanels, "pmoTop", "Stay on &Top", QKeySequence(Qt::CTRL | Qt::Key_T));
    pmoKeypad = AddItem(pmoPanels, "pmoKeypad", "&Keypad", QKeySequence(Qt::CTRL | Qt::Key_K));
    pmoBank = AddItem(pmoPanels, "pmoBank", "Clip&board", QKeySequence(Qt::CTRL | Qt::Key_B));
    pmoCats = AddItem(pmoPanels, "pmoCats", "Cate&gories", QKeySequence(Qt::CTRL | Qt::Key_G));
    pmoShrunk = AddItem(pmoPanels, "pmoShrunk", "Shr&unk", QKeySequence(Qt::CTRL | Qt::Key_U));
    // No group here: each of these modes is switched on and off by itself.
    for (QAction* item : {pmoTop, pmoKeypad, pmoBank, pmoCats, pmoShrunk}) item->setCheckable(true);
    // The designed state, which holds unless the restore brings another: on top, keypad and
    // categories on, clipboard and Shrunk off.
    pmoTop->setChecked(true);
    pmoKeypad->setChecked(true);
    pmoCats->setChecked(true);
    AddSeparator(pmoPanels, "N5");
    pmoDecimalComma = AddItem(pmoPanels, "pmoDecimalComma", "Decimal &Comma");
    pmoDecimalComma->setStatusTip("Read and type \",\" as the decimal point");
    pmoKeepHistory = AddItem(pmoPanels, "pmoKeepHistory", "Keep &History");
    pmoKeepHistory->setStatusTip("Keep the Results and Entries across restarts");
    // Both start unchecked here; FormCreate sets them from the options it reads.
    for (QAction* item : {pmoDecimalComma, pmoKeepHistory}) item->setCheckable(true);
    pmoClearHistory = AddItem(pmoPanels, "pmoClearHistory", "C&lear History");
    pmoClearHistory->setStatusTip("Empty the Results and Entries, and the kept history");
    AddSeparator(pumMain, "N2");

    pmoShortcut = AddItem(pumMain, "pmoShortcut", "Hotke&y...", QKeySequence(Qt::Key_F3));
    // The state component stores this property as pmoShortcut.Tag. A stored value outside 0 to
    // 0xFFFF is not taken, and the 0 set here stays.
    pmoShortcut->setProperty("Tag", 0);
    pmoVars = AddItem(pumMain, "pmoVars", "Variab&les...", QKeySequence(Qt::Key_F2));
    pmoHelp = AddItem(pumMain, "pmoHelp", "&Help...", QKeySequence(Qt::Key_F1));
    AddSeparator(pumMain, "N4");
    pmoAbout = AddItem(pumMain, "pmoAbout", "&About...");
    LoadIconsOnFirstShow(*pumMain, kMainMenuIcons);
}

// These items get no shortcuts, so AddItem leaves them out of the window's own actions, and the
// format letters stay with the main menu.
void TfrmMain::CreateTrayMenu() {
    pumTray = new QMenu(this);
    pumTray->setObjectName("pumTray");
    mniEvalClip = AddItem(pumTray, "mniEvalClip", "Evaluate Clipboard");
    mniResult = AddSubmenu(pumTray, "mniResult", "Result");
    // A group of its own, apart from the main menu's: it keeps the tray's format items exclusive
    // among themselves, but checking one here does not by itself check its counterpart in pumMain.
    auto* formats = new QActionGroup(this);
    for (std::size_t i = 0; i < kFormatRows.size(); ++i) {
        FFormatItems[i].Tray = AddItem(mniResult, kFormatRows[i].TrayName, kFormatRows[i].Caption);
        FFormatItems[i].Tray->setCheckable(true);
        formats->addAction(FFormatItems[i].Tray);
    }
    mniDec = FFormatItems[0].Tray;
    mniHex = FFormatItems[1].Tray;
    mniRom = FFormatItems[2].Tray;
    mniSci = FFormatItems[3].Tray;
    mniDec->setChecked(true);
    AddSeparator(pumTray, "N3");
    mniClose = AddItem(pumTray, "mniClose", "Close");
    mniRestore = AddItem(pumTray, "mniRestore", "Restore");
    pumTray->setDefaultAction(mniRestore);
    LoadIconsOnFirstShow(*pumTray, kTrayMenuIcons);
}

// ---- Menu commands ----

void TfrmMain::ConnectMenus() {
    // The commands hang on triggered, which Qt emits when the user picks an item or presses its
    // key, but not on setChecked. Setting a check mark from the options or the stored state
    // therefore runs no command, and such code has to apply the effect itself, as
    // compStateRestoreState does by calling pmoTopClick.
    connect(pmoFont, &QAction::triggered, this, &TfrmMain::pmoFontClick);
    connect(pmoEdtUndo, &QAction::triggered, this, [this] { RunStandardEditAction("undo"); });
    connect(pmoEdtCut, &QAction::triggered, this, [this] { RunStandardEditAction("cut"); });
    connect(pmoEdtCopy, &QAction::triggered, this, [this] { RunStandardEditAction("copy"); });
    connect(pmoEdtPaste, &QAction::triggered, this, [this] { RunStandardEditAction("paste"); });
    connect(pmoEdtSelectAll, &QAction::triggered, this, [this] { RunStandardEditAction("selectAll"); });
    for (QAction* item : {pmoRes, pmoEnt})
        connect(item, &QAction::triggered, this, [this, item] { pmoShowClick(item); });
    for (QAction* item : {pmoKeypad, pmoBank, pmoCats})
        connect(item, &QAction::triggered, this, [this, item] { pmoPanelToggle(item); });
    connect(pmoTop, &QAction::triggered, this, &TfrmMain::pmoTopClick);
    connect(pmoShrunk, &QAction::triggered, this, &TfrmMain::pmoShrunkClick);
    connect(pmoHelp, &QAction::triggered, this, &TfrmMain::pmoHelpClick);
    connect(pmoAbout, &QAction::triggered, this, &TfrmMain::pmoAboutClick);
    connect(mniClose, &QAction::triggered, this, &TfrmMain::mniCloseClick);
    connect(pumMain, &QMenu::aboutToHide, this, &TfrmMain::ResetMenuItems);
    // A mode switched from the menu or by its key is read out, on or off.
    for (QAction* item : pmoPanels->actions()) {
        // Leaves out the separator and Clear History, which have no on or off state.
        if (!item->isCheckable()) continue;
        connect(item, &QAction::triggered, this, [this, item] {
            // Qt flips the check mark before it emits triggered, so isChecked is already the new
            // state. The ampersand that marks the access key is taken out: switching off "Stay on
            // &Top" is read as "Stay on Top off".
            FAnnouncer->Announce(item->text().remove(u'&') + (item->isChecked() ? " on" : " off"));
        });
    }
}

// Gives pumMain to the widgets that exist at the time of the call, at any depth. It must run after
// the categories panel is built, or that panel's controls would be left without the menu; a widget
// created later has to be given it separately.
void TfrmMain::GiveContextMenus() {
    for (QWidget* control : findChildren<QWidget*>()) {
        // The menus are themselves child widgets of the window and must not open a context menu of
        // their own.
        if (qobject_cast<QMenu*>(control)) continue;
        // Skips a control that already handles its own request. It also keeps a second call from
        // connecting a control twice, which would open the menu twice for one click.
        if (control->contextMenuPolicy() == Qt::CustomContextMenu) continue;
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& position) {
            // The items are chosen before the menu opens, so that it shows what fits the control
            // it was asked for.
            pumMainPopup(control);
            ExecContextMenu(*pumMain, *control, position);
        });
    }
}

// Goes through closeEvent, which saves the state when the close is accepted.
void TfrmMain::mniCloseClick() { close(); }

// Shows and hides the items of pumMain to suit the control the menu was opened on. The later steps
// refine the earlier ones, so their order counts. ResetMenuItems undoes the hiding when the menu
// closes.
void TfrmMain::pumMainPopup(QWidget* control) {
    // isAncestorOf is false for the widget itself, hence the separate comparison with pnlInfo2;
    // the ancestor test catches a click on something inside the panel.
    const bool onInputOrStatus = control == edtInput || control == pnlInfo2 || pnlInfo2->isAncestorOf(control);
    // On a pane this hides Copy as well, so the loop that shows it again has to come after this
    // one.
    for (QAction* item : {pmoFont, pmoEdtN1, pmoEdtUndo, pmoEdtN2, pmoEdtCut, pmoEdtCopy, pmoEdtPaste, pmoEdtSelectAll})
        item->setVisible(onInputOrStatus);
    // A pane's line, selected by the click that opened the menu, can be copied.
    for (QWidget* pane : {static_cast<QWidget*>(memRes), static_cast<QWidget*>(memEnt)})
        if (control == pane || pane->isAncestorOf(control)) pmoEdtCopy->setVisible(true);
    FClipboardBank->SetCustomClipboardItems(control);
    FCategories->pumMainPopup(control);
    // Set after both features had their turn, so these two stay hidden whatever was done before.
    pmoNewCat->setVisible(false);
    pmoNewUnit->setVisible(false);
}

// The list holds no pmoCB items, as they were added without a shortcut and have none to lose. An
// item that gets a shortcut and is hidden by pumMainPopup or by a feature belongs in this list, or
// its key stops working after the menu was opened once.
void TfrmMain::ResetMenuItems() {
    // Hidden items lose their shortcuts; once the menu is gone they must work
    // again wherever the focus is.
    for (QAction* item :
         {pmoFont, pmoEdtN1, pmoEdtUndo, pmoEdtN2, pmoEdtCut, pmoEdtCopy, pmoEdtPaste, pmoEdtSelectAll, pmoCatPage})
        item->setVisible(true);
}

// Calls the slot by its name on the field that has the focus, which need not be the control that
// was clicked. Both accepted classes have the slots undo, cut, copy, paste and selectAll. Without
// a focused widget the casts give null and nothing happens. The name is looked up at run time, so
// the compiler does not catch a misspelt one.
void TfrmMain::RunStandardEditAction(const char* slot) {
    QWidget* target = focusWidget();
    if (qobject_cast<QLineEdit*>(target) || qobject_cast<QPlainTextEdit*>(target))
        QMetaObject::invokeMethod(target, slot);
}

// The sender is either a menu item or a pane that was double-clicked. An item names the pane to
// show, while a pane asks for the other one: memEnt brings up the results, and memRes matches
// neither test and so brings up the entries.
void TfrmMain::pmoShowClick(QObject* sender) {
    // Read before the panes are switched, because hiding the focused pane takes the focus away
    // from it.
    const bool focusOnPane = memRes->hasFocus() || memEnt->hasFocus();
    const bool showResults = sender == pmoRes || sender == memEnt;
    memRes->setVisible(showResults);
    memEnt->setVisible(!showResults);
    (showResults ? pmoRes : pmoEnt)->setChecked(true);
    if (focusOnPane) (showResults ? memRes : memEnt)->setFocus();
}

void TfrmMain::pmoPanelToggle(QAction* sender) {
    QWidget* target = sender == pmoKeypad ? static_cast<QWidget*>(pnlKeys)
                      : sender == pmoBank ? static_cast<QWidget*>(lbxClipBrd)
                                          : static_cast<QWidget*>(pnlCategories);
    // The visibility is changed first, because UpdateConstraints works out the minimum size from
    // the panels shown.
    target->setVisible(sender->isChecked());
    FLayout->UpdateConstraints();
    // Repeats the steps of a show: a window that grew for the panel is brought back into the work
    // area and its panels are placed again.
    FormShow();
    // The panel just hidden may have held the focus; the input line takes it, so that typing still
    // goes somewhere.
    if (!focusWidget() || !focusWidget()->isVisible()) edtInput->setFocus();
}

// Also called after the restore, to apply a check mark that was set without a click.
void TfrmMain::pmoTopClick() { SetStayOnTop(*this, pmoTop->isChecked()); }

void TfrmMain::pmoShrunkClick() {
    const bool shrunk = pmoShrunk->isChecked();
    // Has to be taken before UpdateConstraints, which fixes the window's size in Shrunk mode. For
    // the way back each dimension takes the larger value: a remembered 600 by 400 with a minimum
    // of 650 by 300 gives 650 by 400.
    if (shrunk) FSizeBeforeShrunk = size();
    FLayout->UpdateConstraints();
    // Back to the size it had, never below what the panels now need.
    if (!shrunk) resize(FSizeBeforeShrunk.expandedTo(minimumSize()));
}

void TfrmMain::pmoFontClick() {
    // A cancelled dialog changes nothing; otherwise ApplyFont reads the chosen font back from
    // dlgFont.
    if (dlgFont->Execute(this)) ApplyFont();
}

void TfrmMain::pmoHelpClick() {
    // An Exception is caught here because Qt does not support exceptions that leave a slot; the
    // user gets its message instead.
    try {
        const QString page = QString::fromStdString(HelpPagePath());
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
            ReportApplicationError("Cannot open the help page " + page);
    } catch (const Exception& error) {
        ReportApplicationError(QString::fromStdString(error.Message()));
    }
}

void TfrmMain::pmoAboutClick() {
    TfrmAbout about(kProductName, kVersion, CalculatorPicture(), this);
    // Centres the dialog on the window's frame, title bar included. A rectangle of the dialog's
    // size is moved by its centre, and its corner is the position: a 300 by 200 dialog over a
    // frame centred at (500, 400) goes to about (350, 300).
    QRect place(QPoint(0, 0), about.size());
    place.moveCenter(frameGeometry().center());
    about.move(place.topLeft());
    about.exec();
}

}  // namespace sw
