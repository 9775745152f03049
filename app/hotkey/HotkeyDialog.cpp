// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hotkey/HotkeyDialog.h"

#include "app/hotkey/HotkeyRules.h"
#include "controls/Announcer.h"
#include "controls/EditKeys.h"
#include "controls/Label.h"
#include "platform/ToolWindow.h"
#include "platform/VirtualKeys.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace sw {
namespace {

QString CodeText(int code) { return code == 0 ? QString("Hotkey disabled") : ShortcutCodeText(code); }

}  // namespace

TfrmHotkey::TfrmHotkey(int code, QWidget* parent, const QString& shown, const QString& note) : QDialog(parent) {
    setObjectName("frmHotkey");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DeclareToolWindow(*this);
    setWindowTitle("Application Hotkey");
    // Layouts size the dialog for its texts in any font: fixed places cut them.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    // As wide as the dialog's laid-out width, wider for a large font.
    const int textWidth = std::max(kClientWidth - 16, fontMetrics().averageCharWidth() * 44);
    for (auto [name, text] :
         {std::pair{"QelLabel1",
                    "The hotkey is a key combination you can press at any time, from any program, to "
                    "evaluate the clipboard."},
          std::pair{"QelLabel4",
                    "Simply press the keys you wish to use for your new hotkey. Then press ENTER to "
                    "accept or ESCAPE to cancel. Press the SPACEBAR to disable hotkey use."}}) {
        TQelLabel* label = AddLabel(name, text);
        label->setWordWrap(true);
        label->setFixedWidth(textWidth);
        label->setFixedHeight(label->heightForWidth(textWidth));
        layout->addWidget(label);
    }
    auto* codes = new QGridLayout;
    codes->setHorizontalSpacing(8);
    codes->addWidget(AddLabel("QelLabel2", "Current Hotkey:"), 0, 0, Qt::AlignRight);
    lblCur = AddLabel("lblCur", shown.isEmpty() || code == 0 ? CodeText(code) : shown);
    codes->addWidget(lblCur, 0, 1);
    codes->addWidget(AddLabel("QelLabel3", "New Hotkey:"), 1, 0, Qt::AlignRight);
    lblNew = AddLabel("lblNew", "");
    codes->addWidget(lblNew, 1, 1);
    codes->setColumnStretch(1, 1);
    layout->addLayout(codes);
    // The two hotkeys read as their key texts, so a newly pressed one is announced.
    lblCur->setAccessibleDescription("Current Hotkey");
    lblNew->setAccessibleDescription("New Hotkey");
    if (!note.isEmpty()) {
        lblNote = AddLabel("lblNote", note);
        lblNote->setWordWrap(true);
        lblNote->setFixedWidth(textWidth);
        lblNote->setFixedHeight(lblNote->heightForWidth(textWidth));
        layout->addWidget(lblNote);
    }
    FAnnouncer = new TQelAnnouncer(this);
    adjustSize();
    if (parent) {
        QRect place(QPoint(0, 0), size());
        place.moveCenter(parent->frameGeometry().center());
        move(place.topLeft());
    }
}

TQelLabel* TfrmHotkey::AddLabel(const char* name, const QString& caption) {
    auto* label = new TQelLabel(this);
    label->setObjectName(name);
    label->SetShowAccelChar(false);
    label->SetCaption(caption);
    return label;
}

bool TfrmHotkey::event(QEvent* event) {
    // Every key is a candidate combination: none may move the focus, close
    // the dialog or reach a shortcut on its own.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // Orca reads the dialog's instructions as it becomes active; the labels
    // of the hotkeys it leaves out, so the current one is said after them.
    if (event->type() == QEvent::WindowActivate && !FCurrentAnnounced) {
        FCurrentAnnounced = true;
        QTimer::singleShot(0, this, [this] { FAnnouncer->Announce("Current Hotkey: " + lblCur->Caption()); });
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        FormKeyDown(VirtualKeyFromEvent(*key), ShiftStateOf(key->modifiers()));
        return true;
    }
    return QDialog::event(event);
}

void TfrmHotkey::FormKeyDown(int key, ShiftState shift) {
    if (key == 0) return;
    const THotkeyDialogKey answer = HotkeyDialogKeyDown(key, shift, !lblNew->Caption().isEmpty());
    switch (answer.Action) {
        case THotkeyDialogAction::Accept: accept(); return;
        case THotkeyDialogAction::Cancel: reject(); return;
        case THotkeyDialogAction::Record:
            FNewShortCut = answer.NewCode;
            lblNew->SetCaption(answer.Disables ? QString("Disable hotkey") : ShortcutCodeText(answer.NewCode));
            FAnnouncer->Announce("New Hotkey: " + lblNew->Caption());
            // The dialog widens for a long combination rather than cut it.
            adjustSize();
            return;
    }
}

bool ExecuteHotkeyDialog(int code, int& newCode, QWidget* parent, const QString& shown, const QString& note) {
    TfrmHotkey dialog(code, parent, shown, note);
    // On cancel newCode is left as the caller set it. On success it may be kVkSpace, which the
    // caller turns into 0 with AcceptedHotkeyCode.
    if (dialog.exec() != QDialog::Accepted) return false;
    newCode = dialog.NewShortCut();
    return true;
}

}  // namespace sw
