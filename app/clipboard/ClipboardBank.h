// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TClipboardBank, the custom clipboard of the main window: numbered values
// in the list lbxClipBrd, under the keypad. Values come from the input
// line's selection (New Entry, or the Ctrl+Shift chord) and go back into it
// (double-click, Insert Value, the Ctrl chord) through InsertText; the
// operand hook reads c007 from Entries(). The numbering, the chords and the
// cleaning of a hand-edited list are in ClipboardBankRules.h.
// Values are kept with the engine's "." (the settings file holds them so);
// with the Decimal Comma option they are shown and inserted with ",".

#include "app/clipboard/ClipboardBankRules.h"
#include "util/DecimalComma.h"
#include "util/Keys.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QAction;
class QPainter;
class QWidget;

namespace sw {

class TQelCustomListBox;
class TQelEdit;
class TQelListBox;

class TClipboardBank : public QObject {
    Q_OBJECT

public:
    // The context menu's three items of the custom clipboard.
    struct TMenuItems {
        QAction* Paste = nullptr;   // pmoCBPaste
        QAction* Add = nullptr;     // pmoCBAdd
        QAction* Delete = nullptr;  // pmoCBDelete
    };

    TClipboardBank(TQelListBox& list, TQelEdit& input, const TMenuItems& items, QObject* parent);

    // The entries in their order, as the operand hook reads them.
    std::vector<std::string> Entries() const;

    // The value of the entry at `index`, as kept; empty when there is none.
    QString GetBankValue(int index) const;
    // The Decimal Comma option changed: the list shows the values anew.
    void SetDecimalPoint(TDecimalPoint point);
    // The input line's selection is replaced by that entry's value; the
    // focus stays where it is.
    void InsertBankValue(int index);
    void pmoCBAddClick();
    void pmoCBDeleteClick();
    void lbxClipBrdDblClick();
    void lbxClipBrdKeyDown(int& key, ShiftState shift);
    // The input line's keys: a key that belongs to a chord goes no further
    // (the bank is made before the input line's other handlers).
    void edtInputKeyDown(int& key, ShiftState shift);
    // The chords work from `control` too (the panes, the list, the category
    // combos), so that they work wherever the focus is in the window; its
    // keys reach the chords before the control.
    void TrackChordsIn(QWidget& control);
    // The context menu opens on `control`: the three items show only on the
    // list, and are enabled as far as they can act.
    void SetCustomClipboardItems(QWidget* control);
    // Each time the window is shown: the first entry joins the selection.
    void SelectFirstEntry();

signals:
    void InsertText(const QString& text);
    // The last entry was deleted, or Ctrl+Enter was pressed in the list:
    // the input line is to take the focus.
    void InputFocusRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConfigureList();
    void lbxClipBrdDrawText(QPainter& canvas, int index, const QRect& rect);
    void CleanEntries();
    void ChordFinished(const TBankChord& chord);
    void StoreSelection(int number);
    // The input line's selection as an entry's value; empty, with a beep,
    // when it is too long for the settings file.
    QString SelectionValue() const;

    TQelListBox& lbxClipBrd;
    TQelEdit& edtInput;
    TMenuItems FItems;
    TBankKeyChords FKeyChords;
    TDecimalPoint FDecimalPoint;
};

}  // namespace sw
