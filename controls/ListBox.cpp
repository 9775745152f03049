// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ListBox.h"

#include "controls/EditKeys.h"
#include "controls/FocusNavigation.h"
#include "controls/KeyDispatch.h"
#include "controls/WindowShortcuts.h"
#include "platform/VirtualKeys.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QTimer>

#include <algorithm>

namespace sw {

namespace {

// Texts in a sorted list compare ignoring letter case; texts equal that way
// keep a fixed order by their code units.
class TListBoxItem : public QListWidgetItem {
public:
    // Extends QListWidget with its own row painting, horizontal extent, current-entry rules and
    // focus colours. The model's signals drive the bookkeeping: an insertion widens the extent and
    // may set the current entry, while a removal is first examined in rowsAboutToBeRemoved, when
    // the rows can still be measured, and finished in ItemsRemoved. The delegate takes row sizes
    // from HorizontalExtent and ItemHeight and hands painting to PaintItem, which picks colours by
    // FEntered and lets a connected signal draw in place of DrawItem. The mouse and key overrides
    // filter what reaches QListWidget.
    explicit TListBoxItem(const QString& text) : QListWidgetItem(text) {}

    bool operator<(const QListWidgetItem& other) const override {
        const QString mine = text();
        const QString theirs = other.text();
        const int folded = mine.compare(theirs, Qt::CaseInsensitive);
        // "apple" and "Apple" fold to the same text, so the code units decide and "Apple" comes
        // first. Without this second comparison the two would count as equal and their order would
        // depend on how they were added.
        return folded != 0 ? folded < 0 : mine < theirs;
    }

    // Accessibility asks for the item's accessible text before its display text.
    QVariant data(int role) const override {
        // An item outside such a list has nobody to ask and falls through to QListWidgetItem's
        // answer.
        if (role == Qt::AccessibleTextRole)
            if (const auto* list = qobject_cast<const TQelCustomListBox*>(listWidget()))
                return list->SpokenItemText(text());
        return QListWidgetItem::data(role);
    }
};

// Every item is drawn by the list and is ItemHeight high; its width is the
// list's horizontal extent, which sets the horizontal scroll range.
class TListBoxDelegate : public QStyledItemDelegate {
public:
    explicit TListBoxDelegate(TQelCustomListBox& list) : QStyledItemDelegate(&list), FList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        TOwnerDrawState state = 0;
        if (option.state & QStyle::State_Selected) state |= odSelected;
        if (option.state & QStyle::State_HasFocus) state |= odFocus;
        // Selected items are filled across the whole visible row, however
        // short their text.
        QRect rect = option.rect;
        // In a viewport 200 pixels wide, a row ending at 79 is stretched to 199, while one ending
        // at 299 stays as it is.
        rect.setRight(std::max(rect.right(), FList.viewport()->width() - 1));
        FList.PaintItem(*painter, index.row(), rect, state);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(FList.HorizontalExtent(), FList.ItemHeight());
    }

private:
    TQelCustomListBox& FList;
};

// A colour of a pair, or the list's own where the pair has none.
QColor ColorOr(TColor color, const QColor& fallback) {
    const QColor painted = ColorToQColor(color);
    return painted.isValid() ? painted : fallback;
}

}  // namespace

TQelCustomListBox::TQelCustomListBox(QWidget* parent)
    : QListWidget(parent),
      FColorFocused(new TQelColors(clWindowText, clAqua, this)),
      FColorSelected(new TQelColors(clInfoText, clInfoBk, this)),
      FQelColors(new TQelComponentColors(*this)) {
    // setItemDelegate takes no ownership; the delegate is freed because its constructor makes the
    // list its parent.
    setItemDelegate(new TListBoxDelegate(*this));
    SetTabStop(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    UpdateSelectionMode();
    for (TQelColors* colors : {FColorFocused, FColorSelected})
        connect(colors, &TQelColors::OnChange, this, [this] { viewport()->update(); });
    connect(FQelColors, &TQelComponentColors::OnChange, this,
            [this] { LoadSchemeColors(*FQelColors, *FColorFocused, FColorSelected); });
    // QListWidget's constructor has already connected the view to the model, so the view has dealt
    // with an insertion or a removal before these handlers run.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { ItemsInserted(first, last); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int) { ItemsRemoved(first); });
    // clear() reports a reset and no row removals, so the measuring starts again from nothing here
    // and later insertions build it up.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        FTextExtent = 0;
        FWidestCount = 0;
        ApplyExtent();
    });
    // A changed text may have been the widest one, and its old width is no longer known, so the
    // whole list is measured again.
    connect(model(), &QAbstractItemModel::dataChanged, this, &TQelCustomListBox::RecomputeExtent);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model(), signal, this, &TQelCustomListBox::UpdateEmptyHint);
    connect(model(), &QAbstractItemModel::modelReset, this, &TQelCustomListBox::UpdateEmptyHint);
}

void TQelCustomListBox::SetEmptyHint(const QString& hint) {
    FEmptyHint = hint;
    UpdateEmptyHint();
}

void TQelCustomListBox::UpdateEmptyHint() {
    // The description is tested as well so that setting an empty hint still erases the one given
    // out before.
    if (FEmptyHint.isEmpty() && accessibleDescription().isEmpty()) return;
    setAccessibleDescription(count() == 0 ? FEmptyHint : QString());
    viewport()->update();
}

void TQelCustomListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (count() != 0 || FEmptyHint.isEmpty()) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // One line across the middle, cut with an ellipsis when the list is narrow.
    const QRect line = viewport()->rect().adjusted(4, 0, -4, 0);
    painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(FEmptyHint, Qt::ElideRight, line.width()));
}

TQelCustomListBox::~TQelCustomListBox() {
    // QListWidget's own destructor resets the model, whose signals must no
    // longer reach the handlers of this already destroyed part.
    disconnect(model(), nullptr, this, nullptr);
}

QStringList TQelCustomListBox::Items() const {
    QStringList lines;
    lines.reserve(count());
    for (int i = 0; i < count(); ++i) lines.append(item(i)->text());
    return lines;
}

void TQelCustomListBox::SetItems(const QStringList& lines) {
    clear();
    // One sort after all are in, instead of a sorted insertion per line.
    const bool sorted = isSortingEnabled();
    setSortingEnabled(false);
    for (const QString& line : lines) addItem(new TListBoxItem(line));
    setSortingEnabled(sorted);
    if (sorted) sortItems();
    // Sent after the sort, so a receiver finds the rows in their final order.
    emit OnItemsSet(this);
}

int TQelCustomListBox::AddItem(const QString& text) {
    auto* added = new TListBoxItem(text);
    addItem(added);
    // A sorted list may place the new entry anywhere: "Beta" added to "Alpha" and "Gamma" gives 1,
    // not 2.
    return row(added);
}

QString TQelCustomListBox::ItemText(int index) const {
    // item() gives null for an index out of range. Text relies on this, passing -1 when there is
    // no current entry and getting an empty string.
    const QListWidgetItem* found = item(index);
    return found ? found->text() : QString();
}

void TQelCustomListBox::SetItemText(int index, const QString& text) {
    if (QListWidgetItem* found = item(index)) found->setText(text);
}

bool TQelCustomListBox::Selected(int index) const {
    const QListWidgetItem* found = item(index);
    return found && found->isSelected();
}

void TQelCustomListBox::SetSelected(int index, bool selected) {
    if (QListWidgetItem* found = item(index)) found->setSelected(selected);
}

int TQelCustomListBox::SelectedCount() const {
    int selected = 0;
    for (int i = 0; i < count(); ++i) selected += item(i)->isSelected() ? 1 : 0;
    return selected;
}

int TQelCustomListBox::ItemIndex() const {
    const int current = currentRow();
    return current >= 0 && current < count() ? current : -1;
}

// With multiple selection only the current entry moves and the selected set stays as it is; with
// single selection setCurrentRow selects the entry too.
void TQelCustomListBox::SetItemIndex(int index) {
    if (FMultiSelect)
        SetCurrentOnly(index);
    else
        setCurrentRow(index);
}

QString TQelCustomListBox::Text() const { return ItemText(ItemIndex()); }

void TQelCustomListBox::SetText(const QString& text) { SetItemText(ItemIndex(), text); }

void TQelCustomListBox::SetColor(TColor color) {
    FColor = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ColorToQColor(color));
    setPalette(colours);
}

void TQelCustomListBox::SetTabStop(bool tabStop) {
    FTabStop = tabStop;
    // A click takes the focus in mousePressEvent, for the left button only.
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TQelCustomListBox::SetItemHeight(int height) {
    if (height <= 0 || height == FItemHeight) return;
    FItemHeight = height;
    scheduleDelayedItemsLayout();
}

void TQelCustomListBox::SetMultiSelect(bool multiSelect) {
    FMultiSelect = multiSelect;
    UpdateSelectionMode();
}

void TQelCustomListBox::SetExtendedSelect(bool extendedSelect) {
    FExtendedSelect = extendedSelect;
    UpdateSelectionMode();
}

// ExtendedSelect is stored at any time but takes effect only together with MultiSelect, so the two
// can be set in either order.
void TQelCustomListBox::UpdateSelectionMode() {
    if (!FMultiSelect)
        setSelectionMode(QAbstractItemView::SingleSelection);
    else
        setSelectionMode(FExtendedSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::MultiSelection);
}

void TQelCustomListBox::SetSorted(bool sorted) {
    // The flag governs later insertions and edits; entries already present are put in order by
    // sortItems. Turning it off leaves the order as it stands.
    setSortingEnabled(sorted);
    if (sorted) sortItems();
}

void TQelCustomListBox::SetExpandTabs(bool expand) {
    FExpandTabs = expand;
    viewport()->update();
}

void TQelCustomListBox::SetScrollWidth(int width) {
    // A negative width becomes 0, which HorizontalExtent reads as "use the widest text". A width
    // above 0 wins even when the texts are wider.
    FScrollWidth = std::max(width, 0);
    ApplyExtent();
}

int TQelCustomListBox::HorizontalExtent() const { return FScrollWidth > 0 ? FScrollWidth : FTextExtent; }

void TQelCustomListBox::SetCurrentOnly(int index) {
    // NoUpdate moves the current entry without selecting or deselecting anything.
    selectionModel()->setCurrentIndex(model()->index(index, 0), QItemSelectionModel::NoUpdate);
}

void TQelCustomListBox::ItemsInserted(int first, int last) {
    WidenExtent(first, last);
    // With FSelectNewest the last row of each insertion becomes current. Otherwise row 0 does, and
    // only while there is no current entry, so further insertions leave the current one alone.
    if (FSelectNewest)
        SetCurrentOnly(last);
    else if (ItemIndex() < 0 && count() > 0)
        SetCurrentOnly(0);
}

void TQelCustomListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // The view hears of a removal before its selection model, which would
    // move the focus mark to a neighbour of its own choosing.
    const int current = ItemIndex();
    // Recorded now, because ItemIndex may name another row by the time ItemsRemoved runs. Without
    // a current entry it is -1, which lies below any start.
    FCurrentRemoved = current >= start && current <= end;
    // The texts can be measured only while the rows still exist. With extents 50, 80 and 80 the
    // count is 2; removing one 80 leaves 1 and the extent holds, removing the other leaves 0 and
    // ItemsRemoved measures again, finding 50.
    for (int i = start; i <= end && i < count(); ++i)
        if (TextExtent(item(i)->text()) == FTextExtent) --FWidestCount;
    // Called last, since the view may choose a new current row in here.
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
}

void TQelCustomListBox::ItemsRemoved(int first) {
    // Only the removal of the last of the widest items narrows the extent.
    if (FWidestCount <= 0) RecomputeExtent();
    const bool moveCurrent = FCurrentRemoved || ItemIndex() < 0;
    FCurrentRemoved = false;
    // Row first now holds the entry that followed the removed ones. Removing rows 3 and 4 of 5
    // leaves no such entry, so the last one, min(3, 2) = 2, becomes current.
    if (moveCurrent && count() > 0) SetCurrentOnly(std::min(first, count() - 1));
}

int TQelCustomListBox::TextExtent(const QString& text) const {
    const QFontMetrics metrics(font());
    // The width of an "X" is added as room beyond the text, which DrawItem starts 2 pixels in from
    // the left. The font has to be the one PaintItem sets, or the scroll range would not fit the
    // drawn text.
    return metrics.horizontalAdvance(text) + metrics.horizontalAdvance(u'X');
}

// Keeps the largest extent and how many entries share it: 50, 80, 80 leads to 80 with a count of
// 2. The count lets a removal skip measuring the list while another entry of that width remains.
void TQelCustomListBox::CountExtent(int extent) {
    if (extent > FTextExtent) {
        FTextExtent = extent;
        FWidestCount = 1;
    } else if (extent == FTextExtent) {
        ++FWidestCount;
    }
}

void TQelCustomListBox::WidenExtent(int first, int last) {
    const int previous = FTextExtent;
    for (int i = std::max(first, 0); i <= last && i < count(); ++i) CountExtent(TextExtent(item(i)->text()));
    // Most insertions bring no wider text, and the scroll range then stays as it is.
    if (FTextExtent != previous) ApplyExtent();
}

void TQelCustomListBox::RecomputeExtent() {
    FTextExtent = 0;
    FWidestCount = 0;
    for (int i = 0; i < count(); ++i) CountExtent(TextExtent(item(i)->text()));
    ApplyExtent();
}

// The layout is only scheduled, so several changes in a row end in a single one.
void TQelCustomListBox::ApplyExtent() {
    // The items' width is the extent; the view takes its scroll range from them.
    scheduleDelayedItemsLayout();
}

void TQelCustomListBox::PaintItem(QPainter& canvas, int index, const QRect& rect, TOwnerDrawState state) {
    canvas.save();
    canvas.setFont(font());
    QColor background = palette().color(QPalette::Base);
    QColor fontColor = palette().color(QPalette::Text);
    const bool exists = index >= 0 && index < count();
    if (exists && (state & odSelected)) {
        // FEntered is used rather than hasFocus(), because focusOutEvent keeps it set for some
        // focus changes and the colours should then stay.
        const TQelColors& pair = FEntered ? *FColorFocused : *FColorSelected;
        background = ColorOr(pair.Background(), background);
        fontColor = ColorOr(pair.Font(), fontColor);
    }
    canvas.setBrush(background);
    canvas.setPen(fontColor);
    if (!exists) {
        // An index without an entry gets the plain background and reaches neither the drawing
        // signals nor DrawItem.
        canvas.fillRect(rect, background);
    } else if (isSignalConnected(QMetaMethod::fromSignal(&TQelCustomListBox::OnDrawItem))) {
        // Nothing is filled yet: the receiver draws the whole row, with the row's colours ready in
        // the brush and the pen. This signal takes precedence when OnDrawText is connected too.
        emit OnDrawItem(this, &canvas, index, rect, state);
    } else if (isSignalConnected(QMetaMethod::fromSignal(&TQelCustomListBox::OnDrawText))) {
        // Here the background is filled beforehand, and the receiver adds what goes on top.
        canvas.fillRect(rect, background);
        emit OnDrawText(this, &canvas, index, rect, state);
    } else {
        DrawItem(canvas, index, rect);
    }
    canvas.restore();
    // Drawn after the restore, so painter settings changed by a receiver do not affect the focus
    // mark, which also lies above whatever was drawn.
    if (state & odFocus) {
        canvas.save();
        canvas.setPen(QPen(fontColor, 1, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(rect.adjusted(0, 0, -1, -1));
        canvas.restore();
    }
    emit OnItemDrawn(this, index, state);
}

void TQelCustomListBox::DrawItem(QPainter& canvas, int index, const QRect& rect) {
    // Relies on PaintItem having put the row's background into the brush.
    canvas.fillRect(rect, canvas.brush());
    const QListWidgetItem* entry = item(index);
    if (!entry) return;
    // A copy, so replacing tabs below leaves the entry's own text unchanged.
    QString text = entry->text();
    if (!FExpandTabs) {
        // A tab shows as a blank rather than as a missing-glyph box.
        text.replace(u'\t', u' ');
    } else {
        // Tab stops every eight average character widths.
        const int stop = 8 * canvas.fontMetrics().averageCharWidth();
        QTextOption option;
        option.setTabStopDistance(stop);
        // A text wider than the row stays on one line instead of breaking into the next. With an
        // average width of 7 the stops lie 56 pixels apart, counted from the indented left edge.
        option.setWrapMode(QTextOption::NoWrap);
        canvas.drawText(QRectF(rect.adjusted(2, 0, 0, 0)), text, option);
        return;
    }
    canvas.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

bool TQelCustomListBox::event(QEvent* event) {
    // The window's shortcuts come before the list's own bindings.
    if (event->type() == QEvent::ShortcutOverride && IsWindowShortcut(*this, static_cast<const QKeyEvent&>(*event))) {
        // Ignoring the override lets the window's shortcut fire; accepting it would deliver the
        // key to the list as an ordinary key press.
        event->ignore();
        return true;
    }
    return QListWidget::event(event);
}

void TQelCustomListBox::keyPressEvent(QKeyEvent* event) {
    const int virtualKey = VirtualKeyFromEvent(*event);
    // The order is the handlers, then the window's shortcuts, then QListWidget's own keys. An
    // unknown key, 0, skips the first two and goes straight to the list.
    if (KeyTakenBeforeControl(*this, FOnKeyDown, virtualKey, ShiftStateOf(event->modifiers()), *event)) return;
    QListWidget::keyPressEvent(event);
}

void TQelCustomListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    FEntered = true;
    // The selection switches to the focused colours.
    viewport()->update();
    // Qt reports the list's focus but not its current entry's, so a screen
    // reader would say only how many entries there are. Qt's report of the
    // list follows this handler: the entry's comes after it.
    if (QAccessible::isActive()) QTimer::singleShot(0, this, &TQelCustomListBox::ReportCurrentEntryFocus);
}

void TQelCustomListBox::ReportCurrentEntryFocus() {
    // The timer fires later, when the focus may have moved on or the list may have been emptied.
    if (!hasFocus() || currentRow() < 0) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void TQelCustomListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    // For these reasons FEntered stays set and the selection keeps its focused colours;
    // changeEvent clears it if the focus turns out to be elsewhere.
    if (KeepsWindowFocus(event->reason())) return;
    FEntered = false;
    viewport()->update();
}

void TQelCustomListBox::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    // The stored extent was measured in the old font.
    if (event->type() == QEvent::FontChange) RecomputeExtent();
    // FEntered may have outlived the focus. When the window is active with its focus on another
    // widget, no further focusOutEvent comes to clear it, so it is cleared here.
    if (event->type() == QEvent::ActivationChange && FEntered && isActiveWindow() && window()->focusWidget() != this) {
        FEntered = false;
        viewport()->update();
    }
}

void TQelCustomListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    // Selected rows are filled up to the viewport's right edge, so a new width changes rows that
    // were already visible and not just the uncovered strip.
    viewport()->update();
}

void TQelCustomListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Accepting keeps the press from passing to the parent widget, and returning here keeps
        // other buttons from selecting an entry or taking the focus.
        event->accept();
        return;
    }
    // The focus policy leaves out clicks, so the focus is taken here, before QListWidget handles
    // the press.
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    QListWidget::mousePressEvent(event);
}

void TQelCustomListBox::mouseMoveEvent(QMouseEvent* event) {
    // Moves without a button pass through, as do drags that include the left button; a drag with
    // other buttons alone stops here, as its press did.
    if (event->buttons() != Qt::NoButton && !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void TQelCustomListBox::mouseReleaseEvent(QMouseEvent* event) {
    // QListWidget did not see the press of this button, so it is not shown the release either.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void TQelCustomListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
    // Sent after QListWidget's own handling and wherever in the list the click falls, so ItemIndex
    // may be -1 for the receiver.
    emit OnDblClick(this);
}

}  // namespace sw
