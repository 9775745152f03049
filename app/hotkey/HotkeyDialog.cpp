#include "app/hotkey/HotkeyDialog.h"

#include "app/hotkey/HotkeyRules.h"
#include "controls/EditKeys.h"
#include "controls/Label.h"
#include "platform/VirtualKeys.h"

#include <QKeyEvent>

namespace sw {
namespace {

constexpr int kLabelRight = 88;
constexpr int kValueLeft = 96;
constexpr int kLineHeight = 16;
constexpr int kNoteHeight = 64;

QString CodeText(int code) { return code == 0 ? QString("Hotkey disabled") : ShortcutCodeText(code); }

}  // namespace

TfrmHotkey::TfrmHotkey(int code, QWidget* parent, const QString& shown, const QString& note) : QDialog(parent) {
    setObjectName("frmHotkey");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Application Hotkey");
    setFixedSize(kClientWidth, kClientHeight + (note.isEmpty() ? 0 : kNoteHeight));
    AddLabel("QelLabel1", QRect(8, 8, 281, 33),
             "The hotkey is a key combination you can press at any time in Windows to Evaluate the Clipboard.")
        ->setWordWrap(true);
    AddLabel("QelLabel4", QRect(8, 40, 281, 41),
             "Simply press the keys you wish to use for your new hotkey. Then press ENTER to accept or ESCAPE "
             "to cancel. Press the SPACEBAR to disable hotkey use.")
        ->setWordWrap(true);
    AddLabel("QelLabel2", QRect(0, 88, kLabelRight, kLineHeight), "Current Hotkey:")->setAlignment(Qt::AlignRight);
    lblCur = AddLabel("lblCur", QRect(kValueLeft, 88, kClientWidth - kValueLeft, kLineHeight),
                      shown.isEmpty() || code == 0 ? CodeText(code) : shown);
    AddLabel("QelLabel3", QRect(0, 104, kLabelRight, kLineHeight), "New Hotkey:")->setAlignment(Qt::AlignRight);
    lblNew = AddLabel("lblNew", QRect(kValueLeft, 104, kClientWidth - kValueLeft, kLineHeight), "");
    // The two hotkeys read as their key texts, so a newly pressed one is announced.
    lblCur->setAccessibleDescription("Current Hotkey");
    lblNew->setAccessibleDescription("New Hotkey");
    if (!note.isEmpty()) {
        lblNote = AddLabel("lblNote", QRect(8, kClientHeight, kClientWidth - 10, kNoteHeight - 4), note);
        lblNote->setWordWrap(true);
    }
    if (parent) {
        QRect place(QPoint(0, 0), size());
        place.moveCenter(parent->frameGeometry().center());
        move(place.topLeft());
    }
}

TQelLabel* TfrmHotkey::AddLabel(const char* name, const QRect& place, const QString& caption) {
    auto* label = new TQelLabel(this);
    label->setObjectName(name);
    label->SetShowAccelChar(false);
    label->SetCaption(caption);
    label->setGeometry(place);
    return label;
}

bool TfrmHotkey::event(QEvent* event) {
    // Every key is a candidate combination: none may move the focus, close
    // the dialog or reach a shortcut on its own.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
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
            return;
    }
}

bool ExecuteHotkeyDialog(int code, int& newCode, QWidget* parent, const QString& shown, const QString& note) {
    TfrmHotkey dialog(code, parent, shown, note);
    if (dialog.exec() != QDialog::Accepted) return false;
    newCode = dialog.NewShortCut();
    return true;
}

}  // namespace sw
