// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"

#include "app/categories/CategoriesPanel.h"
#include "app/clipboard/ClipboardBank.h"
#include "app/evaluation/Evaluation.h"
#include "app/evaluation/HistoryKeeping.h"
#include "app/hotkey/ClipboardEvaluation.h"
#include "app/hotkey/Hotkey.h"
#include "app/hotkey/Tray.h"
#include "app/keypad/Keypad.h"
#include "app/startup/Loading.h"
#include "app/startup/Pictures.h"
#include "app/startup/StateSaving.h"
#include "app/variables/CustomVariables.h"
#include "app/window/Accessibility.h"
#include "app/window/MainLayout.h"
#include "controls/Announcer.h"
#include "controls/ComboBox.h"
#include "controls/Edit.h"
#include "controls/ErrorReport.h"
#include "controls/Image.h"
#include "controls/IniFileStore.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/NoteBook.h"
#include "controls/OVCCompState.h"
#include "controls/Panels.h"
#include "controls/WindowStateWatch.h"
#include "platform/DesktopOpener.h"
#include "platform/FontDialog.h"
#include "platform/FrameExtents.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QTimer>

namespace sw {

// The order of the steps is what makes start-up work. Controls and menus come first, because the
// layout and the features keep pointers to them. The features are connected before FormCreate, so
// that its signals are heard. FormCreate reads the options and builds the categories before
// RestoreState, which sets the stored properties on those controls and leads to
// compStateRestoreState. Saving is enabled once the restored state is in place.
TfrmMain::TfrmMain(const TSettingsPlace& place, QWidget* parent)
    : QWidget(parent), FPlace(place), FCalculatorPicture(CalculatorPicture()) {
    setObjectName("frmMain");
    // Agrees with the designed check mark of pmoTop; pmoTopClick applies the restored one later.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowIcon(FCalculatorPicture);
    CreateControls();
    CreateMenus();
    CreateTrayMenu();
    // The list fills TControls by position. Several neighbours have the same type, such as pnlInfo
    // and pnlInfo2, so a wrong order would compile without a warning; keep it in step with the
    // struct.
    FLayout = new TMainLayout({this, pnlMain, memRes, memEnt, edtInput, pnlInfo, pnlInfo2, lblResult, lblError,
                               imgArrow, spl, pnlKeypad, pnlKeys, lbxClipBrd, pnlCategories, pmoShrunk},
                              this);
    ConnectMenus();
    CreateFeatures();
    ConnectFeatures();
    MakeMainWindowAccessible(*this);
    // The place and size for a first start; the state component stores both, so the restore
    // further down can replace them.
    move(kInitialLeft, kInitialTop);
    resize(kInitialWidth, kInitialHeight);
    setWindowTitle(MainCaption(0));
    FormCreate();
    compState->RestoreState();
    FStateSaving->Enable();
    // Runs again whenever the window manager tells the frame's size.
    new TFrameExtentsWatch(*this, [layout = FLayout] { layout->KeepInWorkArea(); });
}

// Saved() tells whether the state component has already saved for a close. If so, the Running kind
// writes a snapshot; if the window goes away without a close, the Close kind does the full save
// here. The child objects are still alive at this point, as Qt deletes them after this body has
// run.
TfrmMain::~TfrmMain() {
    // The last save, in one write; after a close it finds nothing new.
    FStateSaving->SaveNow(compState->Saved() ? TStateSaving::TSaveKind::Running : TStateSaving::TSaveKind::Close);
    FormDestroy();
    HideLoading();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // A close that was refused leaves the window running, so it is not treated as the final save.
    if (event->isAccepted()) FStateSaving->SaveNow(TStateSaving::TSaveKind::Close);
}

// ---- Start-up and shutdown ----

void TfrmMain::FormCreate() {
    // Stays up until the first FormShow hides it; the destructor hides it too, in case the window
    // was never shown.
    ShowLoading(kProductName, kVersion, FCalculatorPicture, false, screen());
    FOptions = ReadOptions(*ifsMain, FPlace.ProgramDirectory);
    // A working copy, which tmrMinimizeTimer clears after use; the option itself stays as read.
    FStartMinimized = FOptions.StartMinimized;
    // Comes before the steps below that go through FEvaluation: the decimal point, the history and
    // the unit categories.
    FEvaluation->CreateEngine(FOptions.EachesSize, FOptions.ScientificNotation);
    pmoDecimalComma->setChecked(FOptions.DecimalComma);
    // setChecked emits no triggered, so the features are told here. This has to precede the
    // restore, which turns the stored input line from the engine's "." into the form the user
    // reads.
    emit DecimalPointChanged(TDecimalPoint{FOptions.DecimalComma});
    pmoKeepHistory->setChecked(FOptions.KeepHistory);
    if (FOptions.KeepHistory) FHistory->Restore();
    FKeypad->ResetKeypadImages();
    // The count is kept for compStateRestoreState, which sizes the categories panel by it.
    FCategoryCount = FCategories->BuildCategoryPanel(FEvaluation->UnitCategories(), FOptions.CategoriesPerPage,
                                                     FOptions.CustomCategoriesFile, FPlace.ProgramDirectory,
                                                     *edtInput->ColorFocused());
    // These entries name controls that the call above has just built, so they could not be among
    // the designed ones set in CreateStateStorage.
    for (const QString& entry : FCategories->StoredProperties()) compState->AppendStoredProperty(entry);
    // The custom clipboard's chords work wherever the focus is.
    for (QWidget* control : std::initializer_list<QWidget*>{memRes, memEnt, lbxClipBrd})
        FClipboardBank->TrackChordsIn(*control);
    for (TQelComboBox* combo : nbk->findChildren<TQelComboBox*>()) FClipboardBank->TrackChordsIn(*combo);
    // Ties the cbxCat entries just added to their combos before the restore.
    compState->LookupControls();
    edtInput->setFocus();
}

// Runs within RestoreState, once the stored properties are set. Those are mere values until now:
// the font, the result format, the stay-on-top mark and the hotkey still have to take effect. The
// minimum sizes are set ahead of the font, whose line heights the layout then works with.
void TfrmMain::compStateRestoreState() {
    FLayout->SetMinimumSizes(FCategoryCount, FOptions.CategoriesPerPage);
    ApplyFont();
    FEvaluation->RestoreResultFormat();
    edtInput->selectAll();
    FCategories->RestoreSelections();
    pmoTopClick();
    FHotkey->UpdateHotkey();
    GiveContextMenus();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is brought back,
    // and needs no new placing.
    if (!event->spontaneous()) FormShow();
}

// Used for a show and also by pmoPanelToggle. KeepInWorkArea may change the window's size, so the
// panels are placed after it.
void TfrmMain::FormShow() {
    FLayout->KeepInWorkArea();
    FLayout->LayoutPanels();
    FClipboardBank->SelectFirstEntry();
    // Minimising waits for the timer, so that it does not happen in the middle of the show event.
    if (FStartMinimized) tmrMinimize->start();
    HideLoading();
}

void TfrmMain::tmrMinimizeTimer() {
    // One tick is enough. Clearing the flag as well keeps the next FormShow, such as the one after
    // a restore from the tray, from minimising the window again.
    tmrMinimize->stop();
    FStartMinimized = false;
    FTray->Minimize();
}

// Called by the destructor while the features still exist.
void TfrmMain::FormDestroy() {
    FVariables->CloseWindow();
    FHotkey->Unregister();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Needs FLayout, which is why the constructor makes it before its own call of resize.
    FLayout->WindowResized(event->oldSize(), event->size());
}

void TfrmMain::ApplyFont() { FLayout->ApplyFont(dlgFont->Font()); }

// ---- Features ----

void TfrmMain::CreateFeatures() {
    // The custom clipboard first: its chords see the input line's keys
    // before evaluation does.
    FClipboardBank = new TClipboardBank(*lbxClipBrd, *edtInput, {pmoCBPaste, pmoCBAdd, pmoCBDelete}, this);
    // Takes FFormatItems with the actions of both menus, so CreateMenus and CreateTrayMenu must
    // have filled it.
    FEvaluation =
        new TEvaluation({edtInput, memRes, memEnt, pnlInfo2, lblResult, lblError, imgArrow}, FFormatItems, this);
    FHistory = new THistoryKeeping(*FEvaluation, FPlace.SettingsDirectory + kHistoryFileName, this);
    FKeypad = new TKeypad(*pnlKeys, *edtInput, this);
    // Creates ifsMain, which the variables below take. WriteState also uses FVariables and FTray,
    // so no save may run until this method has ended.
    CreateStateStorage();
    FVariables = new TCustomVariables(this, pmoVars, ifsMain);
    FCategories = new TCategoriesPanel(*nbk, *pmoCatPage, this);
    // After the state storage, whose close handling ends a close's way.
    FStateWatch = new TWindowStateWatch(*this);
    FTray = new TTray(this, *FStateWatch, pumTray, mniRestore, this);
    FHotkey = new THotkey(pmoShortcut, this, this);
    FFileOpener = new TDesktopOpener(this);
}

// Every connection between the window and its features, and between features.
void TfrmMain::ConnectFeatures() {
    // The functions ask at the time of the call, so an expression sees the variables and clipboard
    // entries as they are then.
    FEvaluation->SetOperandSources([variables = FVariables](std::string_view name) { return variables->Find(name); },
                                   [bank = FClipboardBank] { return bank->Entries(); });
    connect(FEvaluation, &TEvaluation::Announcement, FAnnouncer, &TQelAnnouncer::Announce);
    // No browser, or no xdg-open: the user still learns where the manual is.
    connect(FFileOpener, &TDesktopOpener::OpenFailed, this, [this](const QUrl& url, const QString& reason) {
        FEvaluation->ShowNotice("Cannot open the manual, which is at " + url.toLocalFile() + ": " + reason);
    });
    connect(FEvaluation, &TEvaluation::ResultFormatChosen, this, [this] {
        // While the window is in the tray, a newly chosen format is applied to the clipboard's
        // text at once. An empty clipboard, or one without text, is left alone.
        if (FTray->IsMinimized() && ClipboardText().value_or("") != "") FHotkey->EvaluateClipboard();
    });
    for (TQelMemo* pane : {memRes, memEnt})
        connect(pane, &TQelMemo::OnDblClick, this, [this](TQelMemo* sender) { pmoShowClick(sender); });
    connect(FLayout, &TMainLayout::StatusLineLaidOut, FEvaluation, &TEvaluation::pnlInfoResize);
    connect(pmoClearHistory, &QAction::triggered, FHistory, &THistoryKeeping::Clear);

    // The View options: Decimal Comma as read at start and as chosen.
    connect(pmoDecimalComma, &QAction::triggered, this, [this](bool comma) {
        // Recorded so that the next save writes it. The signal is the one FormCreate emits, so a
        // start and a click reach the features by the same path.
        FOptions.DecimalComma = comma;
        emit DecimalPointChanged(TDecimalPoint{comma});
    });
    connect(this, &TfrmMain::DecimalPointChanged, FEvaluation, &TEvaluation::SetDecimalPoint);
    connect(this, &TfrmMain::DecimalPointChanged, FClipboardBank, &TClipboardBank::SetDecimalPoint);
    connect(this, &TfrmMain::DecimalPointChanged, FVariables, &TCustomVariables::SetDecimalPoint);
    connect(this, &TfrmMain::DecimalPointChanged, FKeypad,
            [keypad = FKeypad](const TDecimalPoint& point) { keypad->SetDecimalPoint(point.Point()); });
    // Nothing is saved or erased at the click; the state saving hands the option to FHistory when
    // it next saves.
    connect(pmoKeepHistory, &QAction::triggered, this, [this](bool keep) { FOptions.KeepHistory = keep; });

    // The keypad edits the input line at its caret.
    connect(FKeypad, &TKeypad::InputEdited, this, [this](const QString& text, int caret) {
        // The text goes in first, because the caret is a position in the new text and setting a
        // line edit's text moves its cursor.
        edtInput->SetText(text);
        edtInput->setCursorPosition(caret);
    });
    connect(FKeypad, &TKeypad::Calculate, FEvaluation, &TEvaluation::CalculateFromKeypad);

    // insert puts the text at the cursor and replaces a selection, if there is one.
    connect(FClipboardBank, &TClipboardBank::InsertText, edtInput, &QLineEdit::insert);
    // A value recalled is read out: the input line only reports its new text.
    connect(FClipboardBank, &TClipboardBank::InsertText, FAnnouncer, &TQelAnnouncer::Announce);
    connect(FClipboardBank, &TClipboardBank::InputFocusRequested, this, [this] { edtInput->setFocus(); });

    // A changed variable or unit may change the value of the expression just shown.
    connect(FVariables, &TCustomVariables::VariablesChanged, FEvaluation, &TEvaluation::MarkRecalcNeeded);
    // The custom clipboard's chords work in the variables list too.
    connect(FVariables, &TCustomVariables::ListCreated, FClipboardBank,
            [bank = FClipboardBank](QWidget& list) { bank->TrackChordsIn(list); });
    // The variables window may be the active one, and the input line gets no keys until the main
    // window is active again.
    connect(FVariables, &TCustomVariables::FocusInputRequested, this, [this] {
        activateWindow();
        edtInput->setFocus();
    });
    connect(FCategories, &TCategoriesPanel::UnitsChanged, FEvaluation, &TEvaluation::MarkRecalcNeeded);
    connect(FCategories, &TCategoriesPanel::Announcement, FAnnouncer, &TQelAnnouncer::Announce);
    connect(FCategories, &TCategoriesPanel::InputFocusRequested, this, [this] { edtInput->setFocus(); });

    // The hotkey is given functions for evaluating and restoring, so it depends on neither
    // TEvaluation nor TTray.
    FHotkey->SetEvaluator(
        [evaluation = FEvaluation](const std::string& text) { return evaluation->EvaluateTyped(text); });
    FHotkey->SetRestore([tray = FTray] { tray->Restore(); });
    connect(mniEvalClip, &QAction::triggered, FHotkey, [hotkey = FHotkey] { hotkey->EvaluateClipboard(); });
    connect(FHotkey, &THotkey::Announcement, FAnnouncer, &TQelAnnouncer::Announce);
    connect(FHotkey, &THotkey::HotkeyChanged, this, [this] {
        // The title is set first, as the tray hint is copied from it and both must show the same
        // hotkey.
        setWindowTitle(MainCaption(FHotkey->ShownText()));
        FTray->SetHint(windowTitle());
    });
    // The state watch notices the window's minimise, restore and show; the
    // tray icon hides and shows the window, and the variables window follows.
    connect(FTray, &TTray::Minimizing, this, &TfrmMain::Minimizing);
    // The window passes the tray's signals on as its own, and the variables window listens to the
    // main window instead of the tray.
    connect(FTray, &TTray::Restored, this, &TfrmMain::Restored);
    connect(this, &TfrmMain::Minimizing, FVariables, &TCustomVariables::MainWindowMinimized);
    connect(this, &TfrmMain::Restored, FVariables, &TCustomVariables::MainWindowRestored);
    connect(FStateWatch, &TWindowStateWatch::Exposed, FVariables, &TCustomVariables::MainWindowExposed);
}

void TfrmMain::WMHotKey() { FHotkey->WMHotKey(); }

void TfrmMain::SaveStateNow() { FStateSaving->SaveNow(); }

}  // namespace sw
