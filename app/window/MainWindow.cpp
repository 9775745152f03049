#include "app/window/MainWindow.h"

#include "app/categories/CategoriesPanel.h"
#include "app/clipboard/ClipboardBank.h"
#include "app/evaluation/Evaluation.h"
#include "app/evaluation/HistoryFile.h"
#include "app/hotkey/ClipboardEvaluation.h"
#include "app/hotkey/Hotkey.h"
#include "app/hotkey/Tray.h"
#include "app/keypad/Keypad.h"
#include "app/startup/About.h"
#include "app/startup/HelpPlace.h"
#include "app/startup/Loading.h"
#include "app/startup/Pictures.h"
#include "app/startup/StateSaving.h"
#include "app/variables/CustomVariables.h"
#include "app/window/Accessibility.h"
#include "controls/Announcer.h"
#include "controls/ComboBox.h"
#include "controls/ContextMenuKey.h"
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
#include "controls/WindowColors.h"
#include "platform/DesktopOpener.h"
#include "platform/FontDialog.h"
#include "platform/FrameExtents.h"
#include "platform/MaximizeButton.h"
#include "platform/Splitter.h"
#include "platform/StayOnTop.h"
#include "platform/VirtualKeys.h"
#include "util/Exception.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace sw {
namespace {

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

}  // namespace

TfrmMain::TfrmMain(const TSettingsPlace& place, QWidget* parent)
    : QWidget(parent), FPlace(place), FCalculatorPicture(CalculatorPicture()) {
    setObjectName("frmMain");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowIcon(FCalculatorPicture);
    CreateControls();
    CreateMenus();
    CreateTrayMenu();
    ConnectMenus();
    CreateFeatures();
    ConnectFeatures();
    MakeMainWindowAccessible(*this);
    move(kInitialLeft, kInitialTop);
    resize(kInitialWidth, kInitialHeight);
    setWindowTitle(MainCaption(0));
    FormCreate();
    compState->RestoreState();
    FStateSaving->Enable();
    new TFrameExtentsWatch(*this, [this] { KeepInWorkArea(); });
}

TfrmMain::~TfrmMain() {
    // The last save, in one write; after a close it finds nothing new.
    FStateSaving->SaveNow(compState->Saved() ? TStateSaving::TSaveKind::Running : TStateSaving::TSaveKind::Close);
    FormDestroy();
    HideLoading();
}

QStringList TfrmMain::DesignedStoredProperties() {
    return {
        "pnlKeys.Visible",       "pmoKeypad.Checked", "lbxClipBrd.Visible", "pmoBank.Checked",    "pnlKeypad.Visible",
        "pnlCategories.Visible", "pmoCats.Checked",   "memRes.Visible",     "pmoRes.Checked",     "memEnt.Visible",
        "pmoEnt.Checked",        "dlgFont.Font",      "edtInput.Text",      "pmoDecimal.Checked", "mniDec.Checked",
        "pmoHex.Checked",        "mniHex.Checked",    "pmoRoman.Checked",   "mniRom.Checked",     "pmoSci.Checked",
        "mniSci.Checked",        "pmoTop.Checked",    "lbxClipBrd.Items",   "pmoShortcut.Tag",    "pmoShrunk.Checked",
        "pnlKeypad.Width",       "spl.Visible",       "spl.Left",           "nbk.ActivePage"};
}

QString TfrmMain::MainCaption(int shortcutCode) {
    return MainCaption(shortcutCode == 0 ? QString() : ShortcutCodeText(shortcutCode));
}

QString TfrmMain::MainCaption(const QString& hotkeyText) {
    QString caption = QString(kProductName) + " " + kVersion;
    if (!hotkeyText.isEmpty()) caption += "  (" + hotkeyText + ")";
    return caption;
}

// ---- Menus ----

void TfrmMain::ConnectMenus() {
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
    connect(pmoDecimalComma, &QAction::triggered, this, &TfrmMain::pmoDecimalCommaClick);
    connect(pmoKeepHistory, &QAction::triggered, this, [this] { FOptions.KeepHistory = pmoKeepHistory->isChecked(); });
    connect(pmoClearHistory, &QAction::triggered, this, &TfrmMain::pmoClearHistoryClick);
    connect(pmoHelp, &QAction::triggered, this, &TfrmMain::pmoHelpClick);
    connect(pmoAbout, &QAction::triggered, this, &TfrmMain::pmoAboutClick);
    connect(mniClose, &QAction::triggered, this, &TfrmMain::mniCloseClick);
    connect(pumMain, &QMenu::aboutToHide, this, &TfrmMain::ResetMenuItems);
    // A mode switched from the menu or by its key is read out, on or off.
    for (QAction* item : pmoPanels->actions()) {
        if (!item->isCheckable()) continue;
        connect(item, &QAction::triggered, this, [this, item] {
            FAnnouncer->Announce(item->text().remove(u'&') + (item->isChecked() ? " on" : " off"));
        });
    }
}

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
        *ifsMain, [this](TStateSaving::TSaveKind kind) { WriteState(kind); }, [this] { SaveHistory(); }, this);
}

void TfrmMain::WriteState(TStateSaving::TSaveKind kind) {
    if (kind == TStateSaving::TSaveKind::Close)
        compState->SaveState();
    else
        compState->WriteSnapshot();
    FVariables->WriteState();
    WriteOptions(*ifsMain, FOptions, FTray->IsMinimized());
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) FStateSaving->SaveNow(TStateSaving::TSaveKind::Close);
}

// ---- Start-up and shutdown ----

void TfrmMain::FormCreate() {
    ShowLoading(kProductName, kVersion, FCalculatorPicture, false, screen());
    FOptions = ReadOptions(*ifsMain, FPlace.ProgramDirectory);
    FStartMinimized = FOptions.StartMinimized;
    FEvaluation->CreateEngine(FOptions.EachesSize, FOptions.ScientificNotation);
    pmoDecimalComma->setChecked(FOptions.DecimalComma);
    pmoDecimalCommaClick();
    pmoKeepHistory->setChecked(FOptions.KeepHistory);
    if (FOptions.KeepHistory) {
        std::string refusal;
        FHistoryWritten = ReadHistory(HistoryFilePath(), &refusal);
        FEvaluation->RestoreHistory(*FHistoryWritten);
        if (!refusal.empty()) ReportFileError(QString::fromStdString(refusal));
    }
    FKeypad->ResetKeypadImages();
    FCategoryCount = FCategories->BuildCategoryPanel(FEvaluation->UnitCategories(), FOptions.CategoriesPerPage,
                                                     FOptions.CustomCategoriesFile, FPlace.ProgramDirectory,
                                                     *edtInput->ColorFocused());
    for (const QString& entry : FCategories->StoredProperties()) compState->AppendStoredProperty(entry);
    // The custom clipboard's chords work wherever the focus is.
    for (QWidget* control : std::initializer_list<QWidget*>{memRes, memEnt, lbxClipBrd})
        FClipboardBank->TrackChordsIn(*control);
    for (TQelComboBox* combo : nbk->findChildren<TQelComboBox*>()) FClipboardBank->TrackChordsIn(*combo);
    // Ties the cbxCat entries just added to their combos before the restore.
    compState->LookupControls();
    edtInput->setFocus();
}

void TfrmMain::compStateRestoreState() {
    SetMinimumSizes();
    ApplyFont();
    FEvaluation->RestoreResultFormat();
    edtInput->selectAll();
    FCategories->RestoreSelections();
    pmoTopClick();
    FHotkey->UpdateHotkey();
    GiveContextMenus();
}

void TfrmMain::SetMinimumSizes() {
    FMinimums.Main.Width = kMainMinWidth;
    FMinimums.Keypad = {kKeypadMinWidth, kKeypadMinHeight};
    FMinimums.Categories = {kCategoriesMinWidth, CategoriesMinHeight(FCategoryCount, FOptions.CategoriesPerPage)};
    // A minimum also widens a panel that is narrower, as a restored width may be.
    pnlKeypad->setMinimumSize(kKeypadMinWidth, kKeypadMinHeight);
    pnlCategories->setMinimumWidth(kCategoriesMinWidth);
    pnlCategories->SetHeight(FMinimums.Categories.Height);
}

void TfrmMain::GiveContextMenus() {
    for (QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(control)) continue;
        if (control->contextMenuPolicy() == Qt::CustomContextMenu) continue;
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& position) {
            pumMainPopup(control);
            ExecContextMenu(*pumMain, *control, position);
        });
    }
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmMain::FormShow() {
    KeepInWorkArea();
    LayoutPanels();
    FClipboardBank->SelectFirstEntry();
    if (FStartMinimized) tmrMinimize->start();
    HideLoading();
}

void TfrmMain::KeepInWorkArea() {
    // The frame's size as the window manager tells it now; Qt's own copy of
    // it is updated only when the window moves.
    QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // At a fractional scale the frame's size in device pixels is rounded: a
    // pixel more on each side keeps the whole frame inside.
    if (devicePixelRatio() != std::floor(devicePixelRatio())) margins += QMargins(1, 1, 1, 1);
    const QRect inner = geometry();
    const QRect frame = inner.marginsAdded(margins);
    // A place on no screen (a monitor unplugged, a smaller screen) comes back
    // to the window's own screen.
    QScreen* place = QGuiApplication::screenAt(frame.center());
    if (!place) place = screen();
    if (!place) return;
    const QRect work = place->availableGeometry();
    const QSize minimum = minimumSize().grownBy(margins);
    const TRect fitted =
        FitIntoWorkArea({frame.x(), frame.y(), frame.width(), frame.height()},
                        {work.x(), work.y(), work.width(), work.height()}, {minimum.width(), minimum.height()});
    const QRect fittedInner = QRect(fitted.Left, fitted.Top, fitted.Width, fitted.Height).marginsRemoved(margins);
    if (fittedInner != inner) setGeometry(fittedInner);
}

void TfrmMain::tmrMinimizeTimer() {
    tmrMinimize->stop();
    FStartMinimized = false;
    FTray->Minimize();
}

void TfrmMain::compStateSaveState() {
    // The program's path for other programs to find; nothing here reads it.
    QSettings registry("Ostrel", "Calculator");
    registry.setValue("Default", QCoreApplication::applicationFilePath());
    registry.sync();
    if (registry.status() != QSettings::NoError)
        ReportFileError("Cannot write the program's path to " + registry.fileName());
}

void TfrmMain::FormDestroy() {
    FVariables->CloseWindow();
    FHotkey->Unregister();
}

std::string TfrmMain::HistoryFilePath() const { return FPlace.SettingsDirectory + kHistoryFileName; }

void TfrmMain::SaveHistory() {
    if (!FOptions.KeepHistory) {
        if (std::exchange(FHistoryWritten, std::nullopt) || !FHistoryDeleted) {
            FHistoryDeleted = true;
            DeleteHistory(HistoryFilePath());
        }
        return;
    }
    THistoryLines lines = FEvaluation->HistoryLines();
    if (FHistoryWritten == lines) return;
    FHistoryDeleted = false;
    // Marked written first: a file that cannot be written is reported once, not at every save.
    FHistoryWritten = std::move(lines);
    WriteHistory(HistoryFilePath(), *FHistoryWritten);
}

void TfrmMain::mniCloseClick() { close(); }

// ---- Layout ----

TPanelState TfrmMain::PanelState() const {
    TPanelState state;
    state.KeypadShown = VisibleFlag(*pnlKeys);
    state.ClipboardShown = VisibleFlag(*lbxClipBrd);
    state.CategoriesShown = VisibleFlag(*pnlCategories);
    state.KeypadWidth = pnlKeypad->width();
    state.SplitterWidth = spl->width();
    return state;
}

void TfrmMain::UpdateConstraints() {
    const TPanelState state = PanelState();
    const TSize minimum = MinimumClientSize(FMinimums, state);
    const bool rightPanel = RightPanelShown(state);
    pnlKeypad->setVisible(rightPanel);
    spl->setVisible(rightPanel);
    // A window kept at its minimum size has nothing to maximise.
    SetMaximizeButton(*this, !pmoShrunk->isChecked());
    if (pmoShrunk->isChecked()) {
        FOwnResize = {true, true};
        setFixedSize(minimum.Width, minimum.Height);
    } else {
        setMinimumSize(minimum.Width, minimum.Height);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    LayoutPanels();
}

void TfrmMain::LayoutPanels() {
    const TPanelState state = PanelState();
    const TDockLayout layout = DockPanels({width(), height()}, state, pnlCategories->height());
    // Hidden panels keep their sizes, so that they come back as they were.
    if (state.CategoriesShown) pnlCategories->setGeometry(ToQRect(layout.Categories));
    if (RightPanelShown(state)) {
        pnlKeypad->setGeometry(ToQRect(layout.Keypad));
        spl->setGeometry(ToQRect(layout.Splitter));
    }
    pnlMain->setGeometry(ToQRect(layout.Main));
    LayoutMainPane();
}

void TfrmMain::LayoutMainPane() {
    const int inputHeight = edtInput->height();
    const int statusHeight = pnlInfo->height();
    const int width = pnlMain->width();
    pnlInfo->setGeometry(0, pnlMain->height() - statusHeight, width, statusHeight);
    edtInput->setGeometry(0, pnlInfo->y() - inputHeight, width, inputHeight);
    for (TQelMemo* pane : {memRes, memEnt}) pane->setGeometry(0, 0, width, edtInput->y());
    pnlInfo2->setGeometry(pnlInfo->contentsRect());
    const int arrowWidth = imgArrow->width();
    imgArrow->setGeometry(pnlInfo2->width() - arrowWidth, 0, arrowWidth, pnlInfo2->height());
    for (TQelLabel* label : {lblResult, lblError}) label->setGeometry(2, 0, pnlInfo2->width() - 2, pnlInfo2->height());
    if (imgArrow->pixmap().size() != imgArrow->size()) imgArrow->setPixmap(MoreArrowPicture(imgArrow->size()));
    FEvaluation->pnlInfoResize();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->oldSize().isValid()) {
        int newWidth = event->size().width();
        int newHeight = event->size().height();
        if (!FormCanResize(newWidth)) {
            // A window manager that ignores the fixed size of Shrunk mode.
            FOwnResize = {true, true};
            resize(event->oldSize());
            return;
        }
        if (newWidth != event->size().width()) {
            FOwnResize = {true, true};
            resize(newWidth, newHeight);
            return;
        }
    }
    LayoutPanels();
}

bool TfrmMain::FormCanResize(int& newWidth) {
    const TPanelState state = PanelState();
    // Qt's sizes of a window leave its frame out, so the frame adds nothing.
    constexpr int kFrameWidth = 0;
    return sw::FormCanResize(newWidth, pmoShrunk->isChecked(), FOwnResize, !pnlKeypad->isHidden(), width(), kFrameWidth,
                             FMinimums, state);
}

int TfrmMain::splCanResize(int newWidth) { return SplCanResize(newWidth, width(), FMinimums, spl->width()); }

void TfrmMain::ApplyFont() {
    const QFont font = dlgFont->Font();
    edtInput->setFont(font);
    // The colour picked in the font dialog is for the status line only.
    edtInput->SetColorFont(DefaultWindowColors().PaneFont);
    const int inputHeight = edtInput->sizeHint().height();
    edtInput->resize(edtInput->width(), inputHeight);
    pnlInfo->resize(pnlInfo->width(), inputHeight - 2);
    lblResult->setFont(font);
    SetTextColor(*lblResult, ColorToQColor(DefaultWindowColors().ResultFont));
    lblError->setFont(font);
    SetTextColor(*lblError, ColorToQColor(DefaultWindowColors().ErrorFont));
    FMinimums.Main.Height = MainMinHeight(inputHeight, inputHeight - 2);
    imgArrow->resize(std::max(font.pointSize() - 2, 0), imgArrow->height());
    LayoutMainPane();
    UpdateConstraints();
}

// ---- Menu commands ----

void TfrmMain::pumMainPopup(QWidget* control) {
    const bool onInputOrStatus = control == edtInput || control == pnlInfo2 || pnlInfo2->isAncestorOf(control);
    for (QAction* item : {pmoFont, pmoEdtN1, pmoEdtUndo, pmoEdtN2, pmoEdtCut, pmoEdtCopy, pmoEdtPaste, pmoEdtSelectAll})
        item->setVisible(onInputOrStatus);
    // A pane's line, selected by the click that opened the menu, can be copied.
    for (QWidget* pane : {static_cast<QWidget*>(memRes), static_cast<QWidget*>(memEnt)})
        if (control == pane || pane->isAncestorOf(control)) pmoEdtCopy->setVisible(true);
    FClipboardBank->SetCustomClipboardItems(control);
    FCategories->pumMainPopup(control);
    pmoNewCat->setVisible(false);
    pmoNewUnit->setVisible(false);
}

void TfrmMain::ResetMenuItems() {
    // Hidden items lose their shortcuts; once the menu is gone they must work
    // again wherever the focus is.
    for (QAction* item :
         {pmoFont, pmoEdtN1, pmoEdtUndo, pmoEdtN2, pmoEdtCut, pmoEdtCopy, pmoEdtPaste, pmoEdtSelectAll, pmoCatPage})
        item->setVisible(true);
}

void TfrmMain::RunStandardEditAction(const char* slot) {
    QWidget* target = focusWidget();
    if (qobject_cast<QLineEdit*>(target) || qobject_cast<QPlainTextEdit*>(target))
        QMetaObject::invokeMethod(target, slot);
}

void TfrmMain::pmoShowClick(QObject* sender) {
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
    target->setVisible(sender->isChecked());
    UpdateConstraints();
    FormShow();
    if (!focusWidget() || !focusWidget()->isVisible()) edtInput->setFocus();
}

void TfrmMain::pmoTopClick() { SetStayOnTop(*this, pmoTop->isChecked()); }

void TfrmMain::pmoShrunkClick() {
    const bool shrunk = pmoShrunk->isChecked();
    if (shrunk) FSizeBeforeShrunk = size();
    UpdateConstraints();
    // Back to the size it had, never below what the panels now need.
    if (!shrunk) resize(FSizeBeforeShrunk.expandedTo(minimumSize()));
}

void TfrmMain::pmoDecimalCommaClick() {
    FOptions.DecimalComma = pmoDecimalComma->isChecked();
    const TDecimalPoint point{FOptions.DecimalComma};
    FEvaluation->SetDecimalPoint(point);
    FClipboardBank->SetDecimalPoint(point);
    FVariables->SetDecimalPoint(point);
    FKeypad->SetDecimalPoint(point.Point());
}

void TfrmMain::pmoClearHistoryClick() {
    if (!FEvaluation->ConfirmClearHistory()) return;
    FEvaluation->ClearHistory();
    try {
        DeleteHistory(HistoryFilePath());
        FHistoryWritten = THistoryLines{};
    } catch (const Exception& error) {
        ReportFileError(QString::fromStdString(error.Message()));
    }
}

void TfrmMain::pmoFontClick() {
    if (dlgFont->Execute(this)) ApplyFont();
}

void TfrmMain::pmoHelpClick() {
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
    QRect place(QPoint(0, 0), about.size());
    place.moveCenter(frameGeometry().center());
    about.move(place.topLeft());
    about.exec();
}

// ---- Features ----

void TfrmMain::CreateFeatures() {
    // The custom clipboard first: its chords see the input line's keys
    // before evaluation does.
    FClipboardBank = new TClipboardBank(*lbxClipBrd, *edtInput, {pmoCBPaste, pmoCBAdd, pmoCBDelete}, this);
    FEvaluation =
        new TEvaluation({edtInput, memRes, memEnt, pnlInfo2, lblResult, lblError, imgArrow}, FFormatItems, this);
    FKeypad = new TKeypad(*pnlKeys, *edtInput, this);
    CreateStateStorage();
    FVariables = new TCustomVariables(this, pmoVars, ifsMain);
    FCategories = new TCategoriesPanel(*nbk, *pmoCatPage, this);
    // After the state storage, whose close handling ends a close's way.
    FTray = new TTray(this, pumTray, mniRestore, this);
    FHotkey = new THotkey(pmoShortcut, this, this);
    FFileOpener = new TDesktopOpener(this);
}

// Every connection between the window and its features, and between features.
void TfrmMain::ConnectFeatures() {
    FEvaluation->SetOperandSources([variables = FVariables](std::string_view name) { return variables->Find(name); },
                                   [bank = FClipboardBank] { return bank->Entries(); });
    connect(FEvaluation, &TEvaluation::Announcement, FAnnouncer, &TQelAnnouncer::Announce);
    // No browser, or no xdg-open: the user still learns where the manual is.
    connect(FFileOpener, &TDesktopOpener::OpenFailed, this, [this](const QUrl& url, const QString& reason) {
        FEvaluation->ShowNotice("Cannot open the manual, which is at " + url.toLocalFile() + ": " + reason);
    });
    connect(FEvaluation, &TEvaluation::ResultFormatChosen, this, [this] {
        if (FTray->IsMinimized() && ClipboardText().value_or("") != "") FHotkey->EvaluateClipboard();
    });
    for (TQelMemo* pane : {memRes, memEnt})
        connect(pane, &TQelMemo::OnDblClick, this, [this](TQelMemo* sender) { pmoShowClick(sender); });

    // The keypad edits the input line at its caret.
    connect(FKeypad, &TKeypad::InputEdited, this, [this](const QString& text, int caret) {
        edtInput->SetText(text);
        edtInput->setCursorPosition(caret);
    });
    connect(FKeypad, &TKeypad::Calculate, FEvaluation, &TEvaluation::CalculateFromKeypad);

    connect(FClipboardBank, &TClipboardBank::InsertText, edtInput, &QLineEdit::insert);
    // A value recalled is read out: the input line only reports its new text.
    connect(FClipboardBank, &TClipboardBank::InsertText, FAnnouncer, &TQelAnnouncer::Announce);
    connect(FClipboardBank, &TClipboardBank::InputFocusRequested, this, [this] { edtInput->setFocus(); });

    // A changed variable or unit may change the value of the expression just shown.
    connect(FVariables, &TCustomVariables::VariablesChanged, FEvaluation, &TEvaluation::MarkRecalcNeeded);
    // The custom clipboard's chords work in the variables list too.
    connect(FVariables, &TCustomVariables::ListCreated, FClipboardBank,
            [bank = FClipboardBank](QWidget& list) { bank->TrackChordsIn(list); });
    connect(FVariables, &TCustomVariables::FocusInputRequested, this, [this] {
        activateWindow();
        edtInput->setFocus();
    });
    connect(FCategories, &TCategoriesPanel::UnitsChanged, FEvaluation, &TEvaluation::MarkRecalcNeeded);
    connect(FCategories, &TCategoriesPanel::Announcement, FAnnouncer, &TQelAnnouncer::Announce);
    connect(FCategories, &TCategoriesPanel::InputFocusRequested, this, [this] { edtInput->setFocus(); });

    FHotkey->SetEvaluator(
        [evaluation = FEvaluation](const std::string& text) { return evaluation->EvaluateTyped(text); });
    FHotkey->SetRestore([tray = FTray] { tray->Restore(); });
    connect(mniEvalClip, &QAction::triggered, FHotkey, [hotkey = FHotkey] { hotkey->EvaluateClipboard(); });
    connect(FHotkey, &THotkey::Announcement, FAnnouncer, &TQelAnnouncer::Announce);
    connect(FHotkey, &THotkey::HotkeyChanged, this, [this] {
        setWindowTitle(MainCaption(FHotkey->ShownText()));
        FTray->SetHint(windowTitle());
    });
    // The tray icon notices the window's minimise and restore; the window and
    // the variables window follow.
    connect(FTray, &TTray::Minimizing, this, &TfrmMain::Minimizing);
    connect(FTray, &TTray::Restored, this, &TfrmMain::Restored);
    connect(this, &TfrmMain::Minimizing, FVariables, &TCustomVariables::MainWindowMinimized);
    connect(this, &TfrmMain::Restored, FVariables, &TCustomVariables::MainWindowRestored);
}

void TfrmMain::WMHotKey() { FHotkey->WMHotKey(); }

void TfrmMain::SaveStateNow() { FStateSaving->SaveNow(); }

}  // namespace sw
