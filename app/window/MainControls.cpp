// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's designed controls, made under the names the settings file
// and the menus know: the main pane, the keypad panel with the custom
// clipboard, the categories panel, the font dialog and the minimise timer.
#include "app/window/MainWindow.h"
#include "controls/Announcer.h"
#include "controls/Defs.h"
#include "controls/Edit.h"
#include "controls/EditKeys.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/NoteBook.h"
#include "controls/Panels.h"
#include "controls/WindowColors.h"
#include "platform/FontDialog.h"
#include "platform/Splitter.h"
#include "platform/VirtualKeys.h"

#include <QApplication>
#include <QTimer>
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

}  // namespace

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
        pane->SetShowLastLinesOnResize(true);
        // One result or expression per line: a click takes the whole line, for Ctrl+C.
        pane->SetSelectLineOnClick(true);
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
    FAnnouncer = new TQelAnnouncer(pnlInfo);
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
    // Reached by Tab too: selecting entries to delete needs no mouse.
    lbxClipBrd->SetTabStop(true);
    lbxClipBrd->setMinimumHeight(kClipboardMinHeight);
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
        pnlKeypad->SetWidth(FLayout->SplitterWidth(proposedWidth));
        FLayout->UpdateConstraints();
    });
}

void TfrmMain::CreateCategoriesPanel() {
    pnlCategories = new TQelPanelS(this);
    pnlCategories->setObjectName("pnlCategories");
    MakeLowered(*pnlCategories);
    // The rows have fixed places, 20 pixels apart: their texts keep the size
    // those were made for whatever the desktop's font size.
    QFont rowsFont = pnlCategories->font();
    rowsFont.setPointSize(kStartFontPointSize);
    pnlCategories->setFont(rowsFont);
    nbk = new TQelNoteBook(pnlCategories);
    nbk->setObjectName("nbk");
    nbk->AddPage("Cat0");
    auto* layout = new QVBoxLayout(pnlCategories);
    // The contents already leave out the bevel; a margin as well would cut
    // two pixels off the last row.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nbk);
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

}  // namespace sw
