// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmMain, the calculator's main window. Map of the window:
//   pnlMain        history pane (memRes or memEnt), input line edtInput and the
//                  status line pnlInfo (pnlInfo2 with lblResult, lblError, imgArrow)
//   spl            the splitter, left of pnlKeypad, shown with it
//   pnlKeypad      keypad pnlKeys above the custom clipboard lbxClipBrd
//   pnlCategories  the unit categories, one notebook page (nbk) per screenful
// Every command lives in the context menu pumMain, whose shortcuts work
// anywhere in the window. compState keeps the window's state in the settings
// file's [MainFormControls] through ifsMain; the window itself reads and
// writes [Options]. The layout controller (MainLayout.h) places the panels,
// with the arithmetic of Layout.h. The features (evaluation, keypad, custom
// clipboard, categories, variables, hotkey and tray) are controllers in
// app/<feature>/, made in CreateFeatures and connected, with the options'
// effects, in ConnectFeatures. The menus and their commands are in
// MainMenus.cpp, the designed controls in MainControls.cpp, the state on
// disk in MainState.cpp.

#include "app/evaluation/Evaluation.h"
#include "app/startup/Options.h"
#include "app/startup/SettingsPlace.h"
#include "app/startup/StateSaving.h"
#include "app/window/MainLayout.h"
#include "util/DecimalComma.h"
#include "util/Version.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QAction;
class QActionGroup;
class QMenu;
class QTimer;

namespace sw {

class TCategoriesPanel;
class TClipboardBank;
class TCustomVariables;
class TFontDialog;
class TDesktopOpener;
class THistoryKeeping;
class THotkey;
class TKeypad;
class TQelAnnouncer;
class TQelEdit;
class TQelImage;
class TQelIniFileStore;
class TQelLabel;
class TQelListBox;
class TQelMemo;
class TQelNoteBook;
class TQelOvcCompState;
class TQelPanelS;
class TSplitter;
class TTray;
class TWindowStateWatch;

class TfrmMain : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kProductName = "Sumwright";
    static constexpr const char* kVersion = kProgramVersion;
    static constexpr const char* kStateSection = "MainFormControls";
    static constexpr int kInitialLeft = 854;
    static constexpr int kInitialTop = 553;
    static constexpr int kInitialWidth = 406;
    static constexpr int kInitialHeight = 389;
    static constexpr int kMinimizeDelayMs = 250;
    static constexpr int kStartFontPointSize = 8;

    // The settings file and the program's directory come from `place`.
    explicit TfrmMain(const TSettingsPlace& place, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The entries of the state storage in their designed order.
    static QStringList DesignedStoredProperties();
    // "Sumwright 2.3b", followed by the hotkey's text in parentheses when set.
    static QString MainCaption(int shortcutCode);
    // The same with the hotkey's text as given ("" for none): the key a
    // desktop bound may differ from the code's own text.
    static QString MainCaption(const QString& hotkeyText);

    const TOptions& Options() const { return FOptions; }
    const TPanelMinimums& PanelMinimums() const { return FLayout->Minimums(); }

    // Menu commands that tests run directly.
    void ApplyFont();
    void pumMainPopup(QWidget* control);
    void pmoHelpClick();
    // Opens the window's files (the manual) and tells the status line when
    // nothing can; the program makes it Qt's handler of file URLs.
    TDesktopOpener& FileOpener() const { return *FFileOpener; }
    void pmoAboutClick();
    // A press of the global hotkey.
    void WMHotKey();
    // Saves the whole state at once, in one write (when the display is lost
    // and nothing else will run).
    void SaveStateNow();

signals:
    // The window goes to the tray, or comes back from it: the other windows
    // of the program follow (closing keeps their open marks).
    void Minimizing();
    void Restored();
    // The Decimal Comma option, read at start or chosen in the View menu.
    void DecimalPointChanged(TDecimalPoint point);

protected:
    void showEvent(QShowEvent* event) override;
    // A close that is accepted saves the whole state in one write.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Handlers and steps that only the window itself calls.
    // Menu handlers run after Qt has inverted a checkable sender's check mark.
    void pmoShowClick(QObject* sender);
    void pmoPanelToggle(QAction* sender);
    void pmoTopClick();
    void pmoShrunkClick();
    void pmoFontClick();
    void mniCloseClick();
    void tmrMinimizeTimer();

    void CreateControls();
    void CreateMainPane();
    void CreateRightPanel();
    void CreateCategoriesPanel();
    void CreateMenus();
    void CreateTrayMenu();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
    QMenu* AddSubmenu(QMenu* menu, const char* name, const QString& caption);
    void AddSeparator(QMenu* menu, const char* name);
    void ConnectMenus();
    void CreateStateStorage();
    void CreateFeatures();
    void ConnectFeatures();

    void FormCreate();
    void FormShow();
    void FormDestroy();
    // Every section of the settings file, into the open store.
    void WriteState(TStateSaving::TSaveKind kind);
    void compStateRestoreState();
    void compStateSaveState();
    void GiveContextMenus();
    void RunStandardEditAction(const char* slot);
    void ResetMenuItems();

    TSettingsPlace FPlace;
    // Painted once: the window's icon and the splash's picture.
    QPixmap FCalculatorPicture;
    TOptions FOptions;
    // What Shrunk off gives back; the first size when Shrunk came on with the
    // saved state.
    QSize FSizeBeforeShrunk{kInitialWidth, kInitialHeight};
    int FCategoryCount = 0;
    bool FStartMinimized = false;
    TMainLayout* FLayout = nullptr;
    TStateSaving* FStateSaving = nullptr;
    // The one watch of the window's minimise, restore and show.
    TWindowStateWatch* FStateWatch = nullptr;

    // Each result format's item in the main menu and in the tray menu.
    TEvaluation::TFormatRows FFormatItems;
    TEvaluation* FEvaluation = nullptr;
    THistoryKeeping* FHistory = nullptr;
    TClipboardBank* FClipboardBank = nullptr;
    TCustomVariables* FVariables = nullptr;
    TCategoriesPanel* FCategories = nullptr;
    THotkey* FHotkey = nullptr;
    TTray* FTray = nullptr;
    TDesktopOpener* FFileOpener = nullptr;
    TKeypad* FKeypad = nullptr;

    // Controls, named as the settings file and the menus know them.
    TQelPanelS* pnlMain = nullptr;
    TQelMemo* memRes = nullptr;
    TQelMemo* memEnt = nullptr;
    TQelEdit* edtInput = nullptr;
    TQelPanelS* pnlInfo = nullptr;
    TQelPanelS* pnlInfo2 = nullptr;
    TQelLabel* lblResult = nullptr;
    TQelLabel* lblError = nullptr;
    TQelImage* imgArrow = nullptr;
    // What a screen reader says of results, errors and changes of mode.
    TQelAnnouncer* FAnnouncer = nullptr;
    TSplitter* spl = nullptr;
    TQelPanelS* pnlKeypad = nullptr;
    TQelPanelS* pnlKeys = nullptr;
    TQelListBox* lbxClipBrd = nullptr;
    TQelPanelS* pnlCategories = nullptr;
    TQelNoteBook* nbk = nullptr;
    TFontDialog* dlgFont = nullptr;
    QTimer* tmrMinimize = nullptr;
    TQelIniFileStore* ifsMain = nullptr;
    TQelOvcCompState* compState = nullptr;

    QMenu* pumMain = nullptr;
    QAction* pmoFont = nullptr;
    QAction* pmoEdtN1 = nullptr;
    QAction* pmoEdtUndo = nullptr;
    QAction* pmoEdtN2 = nullptr;
    QAction* pmoEdtCut = nullptr;
    QAction* pmoEdtCopy = nullptr;
    QAction* pmoEdtPaste = nullptr;
    QAction* pmoEdtSelectAll = nullptr;
    QAction* pmoCBPaste = nullptr;
    QAction* pmoCBAdd = nullptr;
    QAction* pmoCBDelete = nullptr;
    QAction* pmoCatPage = nullptr;
    QAction* pmoNewCat = nullptr;
    QAction* pmoNewUnit = nullptr;
    QMenu* pmoShow = nullptr;
    QAction* pmoRes = nullptr;
    QAction* pmoEnt = nullptr;
    QMenu* pmoResult = nullptr;
    QAction* pmoDecimal = nullptr;
    QAction* pmoHex = nullptr;
    QAction* pmoRoman = nullptr;
    QAction* pmoSci = nullptr;
    QMenu* pmoPanels = nullptr;
    QAction* pmoTop = nullptr;
    QAction* pmoKeypad = nullptr;
    QAction* pmoBank = nullptr;
    QAction* pmoCats = nullptr;
    QAction* pmoShrunk = nullptr;
    QAction* pmoDecimalComma = nullptr;
    QAction* pmoKeepHistory = nullptr;
    QAction* pmoClearHistory = nullptr;
    QAction* pmoShortcut = nullptr;
    QAction* pmoVars = nullptr;
    QAction* pmoHelp = nullptr;
    QAction* pmoAbout = nullptr;

    QMenu* pumTray = nullptr;
    QAction* mniEvalClip = nullptr;
    QMenu* mniResult = nullptr;
    QAction* mniDec = nullptr;
    QAction* mniHex = nullptr;
    QAction* mniRom = nullptr;
    QAction* mniSci = nullptr;
    QAction* mniClose = nullptr;
    QAction* mniRestore = nullptr;
};

}  // namespace sw
