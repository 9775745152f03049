// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmHotkey, "Application Hotkey": the user presses the combination for the
// global hotkey, then Enter to take it or Escape to leave it; the space bar
// stands for no hotkey. The key rules are HotkeyDialogKeyDown in
// HotkeyRules.h. Built when the menu item asks for it, destroyed after.

#include "util/Keys.h"

#include <QDialog>

namespace sw {

class TQelAnnouncer;
class TQelLabel;

class TfrmHotkey : public QDialog {
    Q_OBJECT

public:
    // The least client width; the height follows the texts.
    static constexpr int kClientWidth = 291;

    // `code` is the hotkey held now (0 for none); `shown`, when given, is
    // the key the desktop really bound for it. A `note` on how the hotkey is
    // taken on this desktop goes below, in a taller dialog.
    explicit TfrmHotkey(int code, QWidget* parent = nullptr, const QString& shown = {}, const QString& note = {});

    // The code of the last combination pressed.
    int NewShortCut() const { return FNewShortCut; }
    // Every key pressed in the dialog, as a virtual key with its modifiers.
    void FormKeyDown(int key, ShiftState shift);

protected:
    bool event(QEvent* event) override;

private:
    TQelLabel* AddLabel(const char* name, const QString& caption);

    int FNewShortCut = 0;
    TQelLabel* lblCur = nullptr;
    TQelLabel* lblNew = nullptr;
    TQelLabel* lblNote = nullptr;
    // Reads out the current hotkey once the dialog is active, and each new one.
    TQelAnnouncer* FAnnouncer = nullptr;
    bool FCurrentAnnounced = false;
};

// Runs the dialog modally over `parent` for the hotkey `code` (shown as
// `shown` when given, with `note` below); true, with the combination in
// `newCode`, when the user took one.
bool ExecuteHotkeyDialog(int code, int& newCode, QWidget* parent, const QString& shown = {}, const QString& note = {});

}  // namespace sw
