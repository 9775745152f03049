// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clipboard/ClipboardBank.h"

#include "controls/Beep.h"
#include "controls/Edit.h"
#include "controls/EditKeys.h"
#include "controls/ListBox.h"
#include "controls/WindowColors.h"
#include "platform/Trace.h"
#include "platform/VirtualKeys.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace sw {
namespace {

// Joins the list of numbered values to the input line: keys, double-clicks and menu items arrive
// through the handlers connected in the constructor, and values leave through InsertText. The
// entries live only as the list's texts, a three-digit number followed directly by the value, and
// the rules work on copies of them taken by Entries(). The input line and the controls given to
// TrackChordsIn feed one shared FKeyChords, which calls ChordFinished. Values are converted
// between the engine's decimal point and the shown one only on the way in or out, so the kept
// texts do not depend on the option.
constexpr int kEntryItemHeight = 16;

// The rules work on UTF-8 bytes; the controls on QString.
std::string ToText(const QString& text) { return text.toStdString(); }

QString FromText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TClipboardBank::TClipboardBank(TQelListBox& list, TQelEdit& input, const TMenuItems& items, QObject* parent)
    : QObject(parent), lbxClipBrd(list), edtInput(input), FItems(items) {
    ConfigureList();
    connect(&lbxClipBrd, &TQelCustomListBox::OnDrawText, this,
            [this](TQelCustomListBox*, QPainter* canvas, int index, const QRect& rect, TOwnerDrawState) {
                lbxClipBrdDrawText(*canvas, index, rect);
            });
    connect(&lbxClipBrd, &TQelCustomListBox::OnItemsSet, this, &TClipboardBank::CleanEntries);
    connect(&lbxClipBrd, &TQelCustomListBox::OnDblClick, this, &TClipboardBank::lbxClipBrdDblClick);
    lbxClipBrd.OnKeyDown().Add(this, [this](int& key, ShiftState shift) { lbxClipBrdKeyDown(key, shift); });
    // Insert Value and the double-click share a handler, since both insert the list's current
    // entry.
    connect(FItems.Paste, &QAction::triggered, this, &TClipboardBank::lbxClipBrdDblClick);
    connect(FItems.Add, &QAction::triggered, this, &TClipboardBank::pmoCBAddClick);
    connect(FItems.Delete, &QAction::triggered, this, &TClipboardBank::pmoCBDeleteClick);
    edtInput.OnKeyDown().Add(this, [this](int& key, ShiftState shift) { edtInputKeyDown(key, shift); });
    // The release is only observed; key is left unchanged for the other handlers.
    edtInput.OnKeyUp().Add(this, [this](int& key, ShiftState) { FKeyChords.KeyUp(key); });
    FKeyChords.SetOnChord([this](const TBankChord& chord) { ChordFinished(chord); });
}

void TClipboardBank::edtInputKeyDown(int& key, ShiftState shift) {
    // A key that TrackBankKey does not take also cancels the chord in progress, so digits typed
    // before it are not acted on later.
    if (FKeyChords.TrackBankKey(key, shift))
        key = 0;
    else
        FKeyChords.CancelChord();
}

void TClipboardBank::TrackChordsIn(QWidget& control) { control.installEventFilter(this); }

bool TClipboardBank::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A key without a virtual key code gives 0 and neither joins nor cancels a chord.
        if (const int virtualKey = VirtualKeyFromEvent(key)) {
            // Returning true keeps the press from the control, which would otherwise act on the
            // digit as well.
            if (FKeyChords.TrackBankKey(virtualKey, ShiftStateOf(key.modifiers()))) return true;
            FKeyChords.CancelChord();
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // X11 pairs every auto-repeated press with a release; only the last counts.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Without this check a held 1 would clear the pressed digit at each repeat and be added
        // again, making 111 out of 1.
        if (!key.isAutoRepeat()) FKeyChords.KeyUp(VirtualKeyFromEvent(key));
    }
    return QObject::eventFilter(watched, event);
}

void TClipboardBank::ConfigureList() {
    const TWindowColors& colors = DefaultWindowColors();
    lbxClipBrd.SetItemHeight(kEntryItemHeight);
    lbxClipBrd.SetMultiSelect(true);
    // Sorting by text is sorting by number here, because the numbers are padded to three digits:
    // "010" comes after "009". FindBankEntry and NewEntryNumber depend on this order.
    lbxClipBrd.SetSorted(true);
    lbxClipBrd.SetSelectNewest(true);
    lbxClipBrd.SetExpandTabs(false);
    // Entry 7 with the value 3.5 is kept as "0073.5" and spoken as "007: 3.5", or "007: 3,5" with
    // the decimal comma, so that number and value do not run together.
    lbxClipBrd.SetSpokenText(
        [this](const QString& entry) { return FromText(FDecimalPoint.ToShown(SpokenBankEntry(ToText(entry)))); });
    lbxClipBrd.ColorFocused()->SetFont(colors.FocusedFont);
    lbxClipBrd.ColorFocused()->SetBackground(colors.FocusedBackground);
    lbxClipBrd.ColorSelected()->SetFont(colors.FocusedFont);
    lbxClipBrd.ColorSelected()->SetBackground(colors.UnfocusedListBackground);
}

std::vector<std::string> TClipboardBank::Entries() const {
    std::vector<std::string> entries;
    entries.reserve(std::size_t(lbxClipBrd.Count()));
    for (int i = 0; i < lbxClipBrd.Count(); ++i) entries.push_back(ToText(lbxClipBrd.ItemText(i)));
    return entries;
}

// ---- Entries into the input line ----

QString TClipboardBank::GetBankValue(int index) const {
    return FromText(BankEntryValue(ToText(lbxClipBrd.ItemText(index))));
}

void TClipboardBank::InsertBankValue(int index) {
    // With no current entry the index is negative, and nothing is inserted.
    if (index < 0 || index >= lbxClipBrd.Count()) return;
    emit InsertText(FromText(FDecimalPoint.ToShown(ToText(GetBankValue(index)))));
}

void TClipboardBank::SetDecimalPoint(TDecimalPoint point) {
    FDecimalPoint = point;
    // The kept texts stay the same and only their drawing differs, so a repaint is enough.
    lbxClipBrd.viewport()->update();
}

void TClipboardBank::lbxClipBrdDblClick() { InsertBankValue(lbxClipBrd.ItemIndex()); }

// ---- Entries from the input line ----

QString TClipboardBank::SelectionValue() const {
    // Converted to the engine's form before the length check, so that the check sees the text that
    // will be kept.
    const std::string value = CleanBankValue(FDecimalPoint.ToEngine(ToText(edtInput.selectedText())));
    // An empty selection is no error and gives no beep, unlike a value that is too long.
    if (value.empty()) return {};
    if (!FitsInBank(value)) {
        DefaultBeep();
        return {};
    }
    return FromText(value);
}

void TClipboardBank::pmoCBAddClick() {
    // Asked before the selection is read, so a full bank returns without the beep for a long
    // value.
    const std::optional<int> number = NewEntryNumber(Entries());
    if (!number) return;
    const QString value = SelectionValue();
    if (value.isEmpty()) return;
    lbxClipBrd.AddItem(FromText(BankEntryText(*number, ToText(value))));
    Trace("clipboard entry added: ", *number);
    // Delete acts on selected entries, so the first entry of an empty list is selected at once.
    if (lbxClipBrd.Count() == 1) lbxClipBrd.SetSelected(0, true);
}

void TClipboardBank::StoreSelection(int number) {
    const QString value = SelectionValue();
    if (value.isEmpty()) return;
    const QString entry = FromText(BankEntryText(number, ToText(value)));
    const TBankPosition position = FindBankEntry(Entries(), number);
    int index = position.Index;
    // An existing number has its value overwritten in place. For a new one the position found is
    // only where it would belong, so the row AddItem returns is used instead.
    if (position.Found)
        lbxClipBrd.SetItemText(index, entry);
    else
        index = lbxClipBrd.AddItem(entry);
    if (lbxClipBrd.SelectedCount() == 0) lbxClipBrd.SetSelected(index, true);
}

void TClipboardBank::ChordFinished(const TBankChord& chord) {
    Trace("chord: ", chord.Mode == TBankKeyMode::Store ? "store " : "recall ", chord.Number);
    if (chord.Mode == TBankKeyMode::Store) {
        StoreSelection(chord.Number);
        return;
    }
    const TBankPosition position = FindBankEntry(Entries(), chord.Number);
    // Recalling a number that has no entry leaves the input line as it is.
    if (position.Found) InsertBankValue(position.Index);
}

// ---- Delete ----

void TClipboardBank::pmoCBDeleteClick() {
    // The selection is recorded before any row goes, since removing rows renumbers those below.
    std::vector<bool> selected;
    for (int i = 0; i < lbxClipBrd.Count(); ++i) selected.push_back(lbxClipBrd.Selected(i));
    const TBankDeletion deletion = PlanBankDeletion(selected);
    // From the last row to the first, so that the remaining indexes stay valid: with rows 1 and 3
    // selected, taking 1 first would move 3 to 2. takeItem gives up ownership of the item, hence
    // the delete.
    for (auto index = deletion.Removed.rbegin(); index != deletion.Removed.rend(); ++index)
        delete lbxClipBrd.takeItem(*index);
    if (lbxClipBrd.Count() == 0) {
        emit InputFocusRequested();
        return;
    }
    // With nothing selected nothing was removed, and the current row stays.
    if (deletion.Current < 0) return;
    lbxClipBrd.SetItemIndex(deletion.Current);
    lbxClipBrd.SetSelected(deletion.Current, true);
}

void TClipboardBank::lbxClipBrdKeyDown(int& key, ShiftState shift) {
    if (key == kVkDelete) {
        pmoCBDeleteClick();
        key = 0;
        return;
    }
    if (ReturnsToInput(key, shift)) {
        emit InputFocusRequested();
        key = 0;
    }
}

// ---- The list ----

void TClipboardBank::lbxClipBrdDrawText(QPainter& canvas, int index, const QRect& rect) {
    const std::string entry = ToText(lbxClipBrd.ItemText(index));
    const QString number = FromText(entry.substr(0, std::min<std::size_t>(entry.size(), kBankNumberLength)));
    const QFont regular = canvas.font();
    QFont bold = regular;
    bold.setBold(true);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    canvas.setFont(bold);
    const QRect numberPlace = rect.adjusted(1, 0, 0, 0);
    canvas.drawText(numberPlace, flags, number);
    canvas.setFont(regular);
    // Measured in the bold font the number was drawn with; the regular font's width could let the
    // value overlap it.
    const QRect valuePlace = numberPlace.adjusted(QFontMetrics(bold).horizontalAdvance(number), 0, 0, 0);
    canvas.drawText(valuePlace, flags, " " + FromText(FDecimalPoint.ToShown(ToText(GetBankValue(index)))));
}

void TClipboardBank::CleanEntries() {
    // A hand-edited section keeps what is valid; the next save writes it clean.
    const std::vector<std::string> entries = Entries();
    const std::vector<std::string> cleaned = CleanBankEntries(entries);
    // A clean list is left alone. Cleaning a cleaned list changes nothing, so if SetItems below
    // leads back here, the second call ends at this line.
    if (cleaned == entries) return;
    QStringList lines;
    for (const std::string& entry : cleaned) lines.append(FromText(entry));
    lbxClipBrd.SetItems(lines);
}

void TClipboardBank::SetCustomClipboardItems(QWidget* control) {
    const bool onList = control == &lbxClipBrd || lbxClipBrd.isAncestorOf(control);
    for (QAction* item : {FItems.Paste, FItems.Add, FItems.Delete}) item->setVisible(onList);
    const int current = lbxClipBrd.currentRow();
    FItems.Paste->setEnabled(current >= 0 && current < lbxClipBrd.Count());
    // Delete also needs the current row to be selected, which in a multiple selection it may not
    // be. The row is checked first, so Selected is not asked about row -1.
    FItems.Delete->setEnabled(FItems.Paste->isEnabled() && lbxClipBrd.Selected(current));
    FItems.Add->setEnabled(edtInput.Focused() && edtInput.hasSelectedText());
    Trace("context menu: ", onList ? "custom clipboard" : "other");
}

void TClipboardBank::SelectFirstEntry() {
    if (lbxClipBrd.Count() > 0) lbxClipBrd.SetSelected(0, true);
}

}  // namespace sw
