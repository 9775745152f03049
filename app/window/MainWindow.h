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
// writes [Options]. The layout arithmetic is in Layout.h.
//
// Evaluation: Enter in edtInput reaches edtInputKeyDown, which calls
// Calculate: the trimmed text goes into memEnt, the engine evaluates it
// (EvaluateFormatted, in the chosen result format), the result goes into
// memRes and the status line. The engine asks ResolveOperand for the names
// it does not know. The rules of the input line (Enter twice, the history
// walk, continue-with-result, the names) are in InputWorkflow.h; the result
// formats are in engine/ResultFormat.h.

#include "app/hotkey/HotkeyRules.h"
#include "app/evaluation/InputWorkflow.h"
#include "app/window/Layout.h"
#include "app/startup/Options.h"
#include "app/startup/SettingsPlace.h"
#include "engine/ResultFormat.h"
#include "util/Keys.h"

#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QTimer;

namespace sw {

class TCategoriesPanel;
class TClipboardBank;
class TCustomVariables;
class TFontDialog;
class THotkey;
class TKeypad;
class TQelEdit;
class TQelImage;
class TQelIniFileStore;
class TQelLabel;
class TQelListBox;
class TQelMemo;
class TQelNoteBook;
class TQelOvcCompState;
class TQelPanelS;
class TQelSumwright;
class TSplitter;
class TTray;

class TfrmMain : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kProductName = "Sumwright";
    static constexpr const char* kVersion = "2.3b";
    static constexpr const char* kStateSection = "MainFormControls";
    static constexpr int kInitialLeft = 854;
    static constexpr int kInitialTop = 553;
    static constexpr int kInitialWidth = 406;
    static constexpr int kInitialHeight = 389;
    static constexpr int kMinimizeDelayMs = 250;
    static constexpr int kStartFontPointSize = 8;

    using TClipboardOutcome = sw::TClipboardOutcome;
    using UrlOpener = std::function<bool(const QUrl&)>;
    using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;

    // The settings file and the program's directory come from `place`.
    explicit TfrmMain(const TSettingsPlace& place, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The entries of the state storage in their designed order.
    static QStringList DesignedStoredProperties();
    // "Sumwright 2.3b", followed by the hotkey's text in parentheses when set.
    static QString MainCaption(int shortcutCode);

    const TOptions& Options() const { return FOptions; }
    TQelOvcCompState& StateStorage() const { return *compState; }
    TFontDialog& FontDialog() const { return *dlgFont; }
    const TPanelMinimums& PanelMinimums() const { return FMinimums; }
    int CategoryCount() const { return FCategoryCount; }

    // Replaces the system clipboard's text by its result, beeping when it does.
    TClipboardOutcome EvaluateClipboard();
    // The clipboard's plain text; empty when it holds none.
    QString GetClipboardText() const;
    TResultFormat ResultFormat() const { return FResultFormat; }
    const std::string& LastExpression() const { return FLastExpression; }
    const std::string& LastResult() const { return FLastResult; }
    bool RecalcNeeded() const { return FRecalcNeeded; }
    const THistoryWalk& History() const { return FHistory; }
    // Opens the support mail link of the unrecognised-error report; the
    // desktop's handler by default, a recorder in tests.
    void SetUrlOpener(UrlOpener opener) { FOpenUrl = std::move(opener); }
    // The custom variables, the first names the operand hook tries.
    void SetCustomVariableLookup(VariableLookup lookup) { FCustomVariable = std::move(lookup); }

    // Menu commands that tests and the About box's link run directly.
    void ApplyFont();
    void pumMainPopup(QWidget* control);
    void pmoHelpClick();
    void pmoAboutClick();
    // A press of the global hotkey.
    void WMHotKey();

signals:
    // The window goes to the tray, or comes back from it: the other windows
    // of the program follow (closing keeps their open marks).
    void Minimizing();
    void Restored();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Handlers and steps that only the window itself calls.
    TQelSumwright& Engine() const { return *FEngine; }
    // Evaluates the input line; true when the caller is to select the whole input.
    bool Calculate();
    // The engine's result for `text` in the chosen result format; raises what
    // the engine raises. Changes nothing in the window.
    std::string EvaluateFormatted(const std::string& text);
    void AddResult(const QString& result);
    // Puts `result` into the status line, with the "(more)" arrow when it does
    // not fit; an empty one reads "Error in Expression" in the hints.
    void ShowResult(const QString& result);
    void ShowEvaluationError(const std::exception& error, const QString& expression);
    // The operand hook: the names the window knows, replaced by their values.
    void ResolveOperand(std::string& operand);
    // Event handlers of the input line, the panes and the status line.
    void edtInputKeyDown(int& key, ShiftState shift);
    void KeyDownCtrlEnter(int& key, ShiftState shift);
    void pnlInfoResize();
    // A result format picked in either menu; converts the shown result.
    void pmoResultClick(QAction* sender);
    void UpdateConstraints();
    // Only the width is ever corrected; the height follows the panels.
    bool FormCanResize(int& newWidth);
    int splCanResize(int newWidth);
    // Menu handlers run after Qt has inverted a checkable sender's check mark.
    void pmoShowClick(QObject* sender);
    void pmoPanelToggle(QAction* sender);
    void pmoTopClick();
    void pmoShrunkClick();
    void pmoFontClick();
    void mniCloseClick();
    void tmrMinimizeTimer();
    // The panels' places for the current client size.
    void LayoutPanels();

    void CreateControls();
    void CreateMainPane();
    void CreateRightPanel();
    void CreateCategoriesPanel();
    void CreateKeypad();
    void CreateMenus();
    void CreateTrayMenu();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
    QMenu* AddSubmenu(QMenu* menu, const char* name, const QString& caption);
    void AddSeparator(QMenu* menu, const char* name);
    void ConnectMenus();
    void CreateStateStorage();
    void CreateVariables();
    void CreateCategories();

    void FormCreate();
    void FormShow();
    void FormDestroy();
    void compStateRestoreState();
    void compStateSaveState();
    void SetMinimumSizes();
    void GiveContextMenus();
    void LayoutMainPane();
    void RunStandardEditAction(const char* slot);
    void CreateClipboardBank();
    void ResetMenuItems();
    TPanelState PanelState() const;
    void ConnectEvaluation();
    void CreateHotkeyAndTray();
    // Checks the row of `format` in both menus and no other.
    void CheckResultFormat(TResultFormat format);
    TResultFormat FormatOfItem(const QAction* item) const;
    void ShowUnrecognizedError(const QString& expression, const QString& message);
    void SelectLastLine(TQelMemo& pane, const QString& lastLine);
    std::vector<std::string> EntryLines() const;

    TSettingsPlace FPlace;
    // Painted once: the window's icon and the splash's picture.
    QPixmap FCalculatorPicture;
    TOptions FOptions;
    std::unique_ptr<TQelSumwright> FEngine;
    TPanelMinimums FMinimums;
    TOwnResize FOwnResize;
    int FCategoryCount = 0;
    bool FStartMinimized = false;
    bool FFirstShowDone = false;

    // Evaluation state.
    std::string FLastExpression;  // the last expression evaluated without error, trimmed
    std::string FLastResult;      // the last result as shown
    bool FRecalcNeeded = false;   // an unchanged expression is to be evaluated again
    THistoryWalk FHistory;        // FHistoryIndex and FSavedInput
    TResultFormat FResultFormat = TResultFormat::Decimal;
    // Each result format's item in the main menu and in the tray menu.
    struct TFormatItems {
        TResultFormat Format = TResultFormat::Decimal;
        QAction* Main = nullptr;
        QAction* Tray = nullptr;
    };
    std::array<TFormatItems, 4> FFormatItems;
    UrlOpener FOpenUrl;
    TClipboardBank* FClipboardBank = nullptr;
    VariableLookup FCustomVariable;
    TCustomVariables* FVariables = nullptr;
    TCategoriesPanel* FCategories = nullptr;
    THotkey* FHotkey = nullptr;
    TTray* FTray = nullptr;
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
