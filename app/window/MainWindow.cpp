#include "app/window/MainWindow.h"

#include "app/startup/About.h"
#include "app/evaluation/Addresses.h"
#include "app/categories/CategoriesPanel.h"
#include "app/clipboard/ClipboardBank.h"
#include "app/hotkey/ClipboardEvaluation.h"
#include "app/variables/CustomVariables.h"
#include "app/startup/HelpPlace.h"
#include "app/hotkey/Hotkey.h"
#include "app/keypad/Keypad.h"
#include "app/startup/Loading.h"
#include "app/startup/Pictures.h"
#include "app/hotkey/Tray.h"
#include "app/evaluation/UnrecognizedError.h"
#include "controls/WindowColors.h"
#include "controls/Defs.h"
#include "controls/Edit.h"
#include "controls/EditKeys.h"
#include "controls/ErrorReport.h"
#include "controls/Image.h"
#include "controls/IniFileStore.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/NoteBook.h"
#include "controls/OVCCompState.h"
#include "controls/Panels.h"
#include "engine/Sumwright.h"
#include "platform/FontDialog.h"
#include "platform/Splitter.h"
#include "platform/StayOnTop.h"
#include "platform/VirtualKeys.h"
#include "util/Exception.h"
#include "util/StringUtils.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace sw {
namespace {

constexpr int kInputHeight = 24;

void MakeBlack(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ColorToQColor(DefaultWindowColors().PanelBackground));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void MakeLowered(QFrame& frame) {
    frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame.setLineWidth(1);
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

// The engine and the rules work on UTF-8 bytes; the controls on QString.
std::string ToText(const QString& text) { return text.toStdString(); }

QString FromText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TfrmMain::TfrmMain(const TSettingsPlace& place, QWidget* parent)
    : QWidget(parent), FPlace(place), FCalculatorPicture(CalculatorPicture()), FOpenUrl(&QDesktopServices::openUrl) {
    setObjectName("frmMain");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowIcon(FCalculatorPicture);
    CreateControls();
    CreateKeypad();
    CreateMenus();
    CreateTrayMenu();
    ConnectMenus();
    ConnectEvaluation();
    CreateClipboardBank();
    CreateStateStorage();
    CreateVariables();
    CreateCategories();
    // After the state storage, whose close handling ends a close's way.
    CreateHotkeyAndTray();
    move(kInitialLeft, kInitialTop);
    resize(kInitialWidth, kInitialHeight);
    setWindowTitle(MainCaption(0));
    FormCreate();
    compState->RestoreState();
}

TfrmMain::~TfrmMain() {
    compState->WindowDestroying();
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
    QString caption = QString(kProductName) + " " + kVersion;
    if (shortcutCode != 0) caption += "  (" + ShortcutCodeText(shortcutCode) + ")";
    return caption;
}

// ---- Controls ----

void TfrmMain::CreateControls() {
    CreateMainPane();
    CreateRightPanel();
    CreateCategoriesPanel();
    dlgFont = new TFontDialog(this);
    dlgFont->setObjectName("dlgFont");
    QFont startFont = QApplication::font();
    startFont.setPointSize(kStartFontPointSize);
    dlgFont->SetFont(startFont);
    tmrMinimize = new QTimer(this);
    tmrMinimize->setObjectName("tmrMinimize");
    tmrMinimize->setSingleShot(true);
    tmrMinimize->setInterval(kMinimizeDelayMs);
    connect(tmrMinimize, &QTimer::timeout, this, &TfrmMain::tmrMinimizeTimer);
}

void TfrmMain::CreateMainPane() {
    pnlMain = new TQelPanelS(this);
    pnlMain->setObjectName("pnlMain");

    memRes = new TQelMemo(pnlMain);
    memRes->setObjectName("memRes");
    memRes->setToolTip("Previous Results");
    memRes->SetScrollBars(TQelMemo::ssVertical);
    memRes->SetAlignment(Qt::AlignRight);

    memEnt = new TQelMemo(pnlMain);
    memEnt->setObjectName("memEnt");
    memEnt->setToolTip("Previous Expressions");
    memEnt->SetScrollBars(TQelMemo::ssBoth);
    memEnt->hide();
    for (TQelMemo* pane : {memRes, memEnt}) {
        pane->setReadOnly(true);
        pane->SetWantReturns(false);
        pane->SetWordWrap(false);
        pane->ColorFocused()->SetFont(DefaultWindowColors().FocusedFont);
        pane->ColorFocused()->SetBackground(DefaultWindowColors().FocusedBackground);
        pane->SetColorFont(DefaultWindowColors().PaneFont);
    }

    edtInput = new TQelEdit(pnlMain);
    edtInput->setObjectName("edtInput");
    edtInput->setPlaceholderText("Current Expression");
    edtInput->setToolTip("Current Expression");
    edtInput->SetValueType(vtText);
    // Kept for the field's settings; a free-text field filters nothing.
    edtInput->SetAllowedChars("*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz");
    edtInput->SetAllowNull(true);
    edtInput->SetEnterAsTab(false);
    edtInput->SetArrowsHandling(ahNone);
    edtInput->ColorFocused()->SetFont(DefaultWindowColors().FocusedFont);
    edtInput->ColorFocused()->SetBackground(DefaultWindowColors().FocusedBackground);
    edtInput->resize(edtInput->width(), kInputHeight);

    pnlInfo = new TQelPanelS(pnlMain);
    pnlInfo->setObjectName("pnlInfo");
    MakeBlack(*pnlInfo);
    MakeLowered(*pnlInfo);
    pnlInfo2 = new TQelPanelS(pnlInfo);
    pnlInfo2->setObjectName("pnlInfo2");
    MakeBlack(*pnlInfo2);
    lblResult = new TQelLabel(pnlInfo2);
    lblResult->setObjectName("lblResult");
    lblError = new TQelLabel(pnlInfo2);
    lblError->setObjectName("lblError");
    for (TQelLabel* label : {lblResult, lblError}) {
        // Results and messages show as they are: an "&" in a message marks no accelerator.
        label->SetShowAccelChar(false);
        label->SetCaption("");
    }
    imgArrow = new TQelImage(pnlInfo2);
    imgArrow->setObjectName("imgArrow");
    imgArrow->setToolTip("(more)");
    imgArrow->hide();
}

void TfrmMain::CreateRightPanel() {
    spl = new TSplitter(this);
    spl->setObjectName("spl");

    pnlKeypad = new TQelPanelS(this);
    pnlKeypad->setObjectName("pnlKeypad");
    MakeBlack(*pnlKeypad);
    MakeLowered(*pnlKeypad);
    pnlKeypad->SetWidth(kKeypadMinWidth);

    pnlKeys = new TQelPanelS(pnlKeypad);
    pnlKeys->setObjectName("pnlKeys");
    MakeBlack(*pnlKeys);

    lbxClipBrd = new TQelListBox(pnlKeypad);
    lbxClipBrd->setObjectName("lbxClipBrd");
    lbxClipBrd->setToolTip("Custom Clipboard");
    lbxClipBrd->SetTabStop(false);
    lbxClipBrd->hide();

    auto* layout = new QVBoxLayout(pnlKeypad);
    // The contents already leave out the bevel: the keypad gets all 100 pixels.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlKeys, 0, Qt::AlignTop);
    layout->addWidget(lbxClipBrd, 1);
    // Keeps pnlKeys at the top when the clipboard list is hidden.
    layout->addStretch(0);
    connect(spl, &TSplitter::Dragged, this, [this](int proposedWidth) {
        pnlKeypad->SetWidth(splCanResize(proposedWidth));
        UpdateConstraints();
    });
}

void TfrmMain::CreateCategoriesPanel() {
    pnlCategories = new TQelPanelS(this);
    pnlCategories->setObjectName("pnlCategories");
    MakeLowered(*pnlCategories);
    nbk = new TQelNoteBook(pnlCategories);
    nbk->setObjectName("nbk");
    nbk->AddPage("Cat0");
    auto* layout = new QVBoxLayout(pnlCategories);
    layout->setContentsMargins(pnlCategories->frameWidth(), pnlCategories->frameWidth(), pnlCategories->frameWidth(),
                               pnlCategories->frameWidth());
    layout->addWidget(nbk);
}

// The keypad edits the input line at its caret; Calculate leaves the caret at the end.
void TfrmMain::CreateKeypad() {
    FKeypad = new TKeypad(*pnlKeys, *edtInput, this);
    connect(FKeypad, &TKeypad::InputEdited, this, [this](const QString& text, int caret) {
        edtInput->SetText(text);
        edtInput->setCursorPosition(caret);
    });
    connect(FKeypad, &TKeypad::Calculate, this, [this] {
        Calculate();
        edtInput->end(false);
    });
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
    connect(pmoHelp, &QAction::triggered, this, &TfrmMain::pmoHelpClick);
    connect(pmoAbout, &QAction::triggered, this, &TfrmMain::pmoAboutClick);
    connect(mniClose, &QAction::triggered, this, &TfrmMain::mniCloseClick);
    connect(pumMain, &QMenu::aboutToHide, this, &TfrmMain::ResetMenuItems);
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
    compState->LookupControls();
    connect(compState, &TQelOvcCompState::OnRestoreState, this, &TfrmMain::compStateRestoreState);
    connect(compState, &TQelOvcCompState::OnSaveState, this, &TfrmMain::compStateSaveState);
}

void TfrmMain::CreateVariables() {
    FVariables = new TCustomVariables(this, pmoVars, ifsMain);
    SetCustomVariableLookup([variables = FVariables](std::string_view name) { return variables->Find(name); });
    // A changed variable may change the value of the expression just shown.
    connect(FVariables, &TCustomVariables::VariablesChanged, this, [this] { FRecalcNeeded = true; });
    connect(this, &TfrmMain::Minimizing, FVariables, &TCustomVariables::MainWindowMinimized);
    connect(this, &TfrmMain::Restored, FVariables, &TCustomVariables::MainWindowRestored);
    connect(FVariables, &TCustomVariables::FocusInputRequested, this, [this] {
        activateWindow();
        edtInput->setFocus();
    });
}

void TfrmMain::CreateCategories() {
    FCategories = new TCategoriesPanel(*nbk, *pmoCatPage, *compState, this);
    connect(FCategories, &TCategoriesPanel::UnitsChanged, this, [this] { FRecalcNeeded = true; });
    connect(FCategories, &TCategoriesPanel::KeyDownCtrlEnter, this, &TfrmMain::KeyDownCtrlEnter);
}

// ---- Start-up and shutdown ----

void TfrmMain::FormCreate() {
    ShowLoading(kProductName, kVersion, FCalculatorPicture, false, screen());
    FOptions = ReadOptions(*ifsMain, FPlace.ProgramDirectory);
    FStartMinimized = FOptions.StartMinimized;
    FEngine = std::make_unique<TQelSumwright>();
    FEngine->SetOnResolveOperand([this](std::string& operand) { ResolveOperand(operand); });
    FKeypad->ResetKeypadImages();
    FCategoryCount = FCategories->BuildCategoryPanel(FEngine->UnitCategories(), FOptions, FPlace.ProgramDirectory,
                                                     *edtInput->ColorFocused());
    edtInput->setFocus();
}

void TfrmMain::compStateRestoreState() {
    SetMinimumSizes();
    ApplyFont();
    // A hand-edited file may check different rows in the two menus; the main
    // menu's row counts.
    CheckResultFormat(FormatOfItem(pmoDecimal->actionGroup()->checkedAction()));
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
            pumMain->exec(control->mapToGlobal(position));
        });
    }
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmMain::FormShow() {
    const QRect frame = frameGeometry();
    const QRect desktop = screen() ? screen()->virtualGeometry() : frame;
    const TPoint corner = KeepOnScreen({frame.x(), frame.y(), frame.width(), frame.height()},
                                       {desktop.x(), desktop.y(), desktop.width(), desktop.height()});
    if (corner.X != frame.x() || corner.Y != frame.y()) move(corner.X, corner.Y);
    LayoutPanels();
    FClipboardBank->SelectFirstEntry();
    if (FStartMinimized) tmrMinimize->start();
    HideLoading();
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
        ReportApplicationError("Cannot write the program's path to " + registry.fileName());
}

void TfrmMain::FormDestroy() {
    FVariables->SaveAndClose();
    FHotkey->Unregister();
    FEngine.reset();
    try {
        WriteOptions(*ifsMain, FOptions, FTray->IsMinimized());
    } catch (const Exception& error) {
        ReportApplicationError(QString::fromStdString(error.Message()));
    }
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
    pnlInfoResize();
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

void TfrmMain::pmoShrunkClick() { UpdateConstraints(); }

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

// ---- Custom clipboard ----

void TfrmMain::CreateClipboardBank() {
    FClipboardBank = new TClipboardBank(*lbxClipBrd, *edtInput, {pmoCBPaste, pmoCBAdd, pmoCBDelete}, this);
    connect(FClipboardBank, &TClipboardBank::InsertText, edtInput, &QLineEdit::insert);
    connect(FClipboardBank, &TClipboardBank::OtherKeyDown, this, &TfrmMain::KeyDownCtrlEnter);
    connect(FClipboardBank, &TClipboardBank::InputFocusRequested, this, [this] { edtInput->setFocus(); });
}

// ---- Evaluation ----

void TfrmMain::ConnectEvaluation() {
    connect(edtInput, &TQelEdit::KeyDown, this, &TfrmMain::edtInputKeyDown);
    for (TQelMemo* pane : {memRes, memEnt}) {
        connect(pane, &TQelMemo::KeyDown, this, &TfrmMain::KeyDownCtrlEnter);
        connect(pane, &TQelMemo::OnDblClick, this, [this](TQelMemo* sender) { pmoShowClick(sender); });
    }
    for (const TFormatItems& row : FFormatItems)
        for (QAction* item : {row.Main, row.Tray})
            connect(item, &QAction::triggered, this, [this, item] { pmoResultClick(item); });
    connect(mniEvalClip, &QAction::triggered, this, [this] { EvaluateClipboard(); });
}

void TfrmMain::edtInputKeyDown(int& key, ShiftState shift) {
    if (FClipboardBank->KeyChords().TrackBankKey(key, shift)) {
        key = 0;
        return;
    }
    FClipboardBank->KeyChords().CancelChord();
    // Caps Lock changes letters only, and no letter goes on calculating.
    const std::string typed = KeyToText(key, shift, false);
    const QString text = edtInput->text();
    const bool wholeSelected = text.isEmpty() || edtInput->selectedText() == text;
    if (const std::optional<std::string> continued = ContinueWithResult(ToText(text), typed, wholeSelected)) {
        edtInput->SetText(FromText(*continued));
        edtInput->deselect();
        edtInput->end(false);
    }
    if (key == kVkReturn) {
        if (Calculate()) edtInput->selectAll();
        key = 0;
        return;
    }
    if (key == kVkUp || key == kVkDown) {
        std::string input = ToText(edtInput->text());
        if (key == kVkUp)
            FHistory.Up(EntryLines(), input);
        else
            FHistory.Down(EntryLines(), input);
        edtInput->SetText(FromText(input));
        edtInput->selectAll();
        key = 0;
    }
}

void TfrmMain::KeyDownCtrlEnter(int& key, ShiftState shift) {
    if (key != kVkReturn || shift != ssCtrl) return;
    edtInput->setFocus();
    key = 0;
}

bool TfrmMain::Calculate() {
    const std::string expression = TrimText(ToText(edtInput->text()));
    FHistory.Reset(memEnt->LineCount());
    if (expression.empty()) return true;
    const TEnterState state{FLastExpression, memRes->LineCount(), FRecalcNeeded, !lblError->Caption().isEmpty()};
    if (EnterShowsLastResult(expression, state)) {
        edtInput->SetText(FromText(FLastResult));
        edtInput->selectAll();
        return true;
    }
    FRecalcNeeded = false;
    memEnt->AddLine(FromText(expression));
    try {
        AddResult(FromText(EvaluateFormatted(expression)));
    } catch (const std::exception& error) {
        ShowEvaluationError(error, FromText(expression));
        return false;
    }
    lblError->SetCaption("");
    ShowResult(FromText(FLastResult));
    FLastExpression = expression;
    SelectLastLine(*memEnt, FromText(expression));
    SelectLastLine(*memRes, FromText(FLastResult));
    return true;
}

void TfrmMain::SelectLastLine(TQelMemo& pane, const QString& lastLine) {
    const QString text = FromText(TrimText(ToText(pane.Text())));
    const QString line = FromText(TrimText(ToText(lastLine)));
    pane.SetSelStart(int(text.size() - line.size()));
    pane.SetSelLength(int(line.size()));
}

std::string TfrmMain::EvaluateFormatted(const std::string& text) {
    return FormatFreshResult(FEngine->Evaluate(text), FResultFormat, FOptions.ScientificNotation);
}

void TfrmMain::AddResult(const QString& result) {
    memRes->AddLine(result);
    FLastResult = ToText(result);
}

void TfrmMain::ShowResult(const QString& result) {
    lblResult->SetCaption(result);
    pnlInfoResize();
    const QString hint = result.isEmpty() ? QString("Error in Expression") : result;
    for (QWidget* control :
         {static_cast<QWidget*>(lblResult), static_cast<QWidget*>(lblError), static_cast<QWidget*>(pnlInfo2)})
        control->setToolTip(hint);
}

void TfrmMain::pnlInfoResize() {
    const int resultRight = lblResult->x() + lblResult->fontMetrics().horizontalAdvance(lblResult->Caption());
    imgArrow->setVisible(!lblResult->Caption().isEmpty() && resultRight >= pnlInfo2->width());
}

void TfrmMain::ShowEvaluationError(const std::exception& error, const QString& expression) {
    ShowResult("");
    const QString message = QString::fromUtf8(error.what());
    if (IsEngineError(error))
        lblError->SetCaption(message);
    else
        ShowUnrecognizedError(expression, message);
}

void TfrmMain::ShowUnrecognizedError(const QString& expression, const QString& message) {
    QMessageBox dialog(QMessageBox::Critical, QApplication::applicationDisplayName(),
                       UnrecognizedErrorLines(kSupportMailAddress, expression, message).join('\n'),
                       QMessageBox::Ok | QMessageBox::Cancel, this);
    dialog.setObjectName("dlgUnrecognizedError");
    dialog.setTextFormat(Qt::PlainText);
    if (dialog.exec() != QMessageBox::Ok) return;
    const QUrl link = SupportMailUrl(kSupportMailAddress, expression, message);
    if (!FOpenUrl(link)) ReportApplicationError("Cannot open the mail link " + link.toString(QUrl::FullyEncoded));
}

void TfrmMain::ResolveOperand(std::string& operand) {
    TOperandSources sources;
    sources.Variable = FCustomVariable;
    sources.ClipboardEntries = FClipboardBank->Entries();
    sources.EachesSize = FOptions.EachesSize;
    sources.LastResult = FLastResult;
    // An expression that reads the last result is evaluated again on the
    // second Enter, since its value has changed.
    if (ResolveOperandText(operand, sources) == TOperandRule::LastResult) FRecalcNeeded = true;
}

std::vector<std::string> TfrmMain::EntryLines() const {
    std::vector<std::string> lines;
    for (const QString& line : memEnt->Lines()) lines.push_back(ToText(line));
    return lines;
}

QString TfrmMain::GetClipboardText() const { return FromText(ClipboardText().value_or("")); }

TfrmMain::TClipboardOutcome TfrmMain::EvaluateClipboard() {
    return ReplaceClipboardText(ClipboardText().value_or(""),
                                [this](const std::string& text) { return EvaluateFormatted(text); });
}

// ---- Hotkey and tray ----

void TfrmMain::CreateHotkeyAndTray() {
    FTray = new TTray(this, pumTray, mniRestore, this);
    FHotkey = new THotkey(pmoShortcut, this, this);
    connect(FHotkey, &THotkey::HotkeyChanged, this, [this](int code) {
        setWindowTitle(MainCaption(code));
        FTray->SetHint(windowTitle());
    });
    connect(FHotkey, &THotkey::Pressed, this, &TfrmMain::WMHotKey);
    connect(FTray, &TTray::Minimizing, this, &TfrmMain::Minimizing);
    connect(FTray, &TTray::Restored, this, &TfrmMain::Restored);
}

void TfrmMain::WMHotKey() {
    PressHotkey(
        FHotkey->DialogOpen(), [this](const std::string& text) { return EvaluateFormatted(text); },
        [this] { FTray->Restore(); });
}

// ---- Result formats ----

TResultFormat TfrmMain::FormatOfItem(const QAction* item) const {
    for (const TFormatItems& row : FFormatItems)
        if (item == row.Main || item == row.Tray) return row.Format;
    return TResultFormat::Decimal;
}

void TfrmMain::CheckResultFormat(TResultFormat format) {
    FResultFormat = format;
    for (const TFormatItems& row : FFormatItems) {
        row.Main->setChecked(row.Format == format);
        row.Tray->setChecked(row.Format == format);
    }
}

void TfrmMain::pmoResultClick(QAction* sender) {
    const TResultFormat previous = FResultFormat;
    // Qt has already moved the check mark; while an error shows it goes back.
    if (!lblError->Caption().isEmpty()) {
        CheckResultFormat(previous);
        return;
    }
    const TResultFormat chosen = FormatOfItem(sender);
    CheckResultFormat(chosen);
    if (FTray->IsMinimized() && !GetClipboardText().isEmpty()) EvaluateClipboard();
    std::string shown;
    try {
        shown = sw::ConvertShownResult(ToText(lblResult->Caption()), previous, chosen, FOptions.ScientificNotation);
    } catch (const std::exception& error) {
        ReportApplicationError(QString::fromUtf8(error.what()));
        return;
    }
    FLastResult = shown;
    ShowResult(FromText(shown));
}

}  // namespace sw
