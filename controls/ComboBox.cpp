// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ComboBox.h"

#include "controls/ComboBoxAccessible.h"
#include "controls/EditKeys.h"
#include "controls/KeyDispatch.h"
#include "controls/WindowShortcuts.h"
#include "platform/VirtualKeys.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <array>

namespace sw {
namespace {

// Tab stops of the default drawing: every eight average character widths.
constexpr int kTabStopChars = 8;
constexpr int kTextIndent = 2;

struct TState {
    const char* Code;
    const char* Name;
};

// In the order of their names.
constexpr std::array<TState, 50> kStates = {{
    {"AL", "Alabama"},        {"AK", "Alaska"},       {"AZ", "Arizona"},      {"AR", "Arkansas"},
    {"CA", "California"},     {"CO", "Colorado"},     {"CT", "Connecticut"},  {"DE", "Delaware"},
    {"FL", "Florida"},        {"GA", "Georgia"},      {"HI", "Hawaii"},       {"ID", "Idaho"},
    {"IL", "Illinois"},       {"IN", "Indiana"},      {"IA", "Iowa"},         {"KS", "Kansas"},
    {"KY", "Kentucky"},       {"LA", "Louisiana"},    {"ME", "Maine"},        {"MD", "Maryland"},
    {"MA", "Massachusetts"},  {"MI", "Michigan"},     {"MN", "Minnesota"},    {"MS", "Mississippi"},
    {"MO", "Missouri"},       {"MT", "Montana"},      {"NE", "Nebraska"},     {"NV", "Nevada"},
    {"NH", "New Hampshire"},  {"NJ", "New Jersey"},   {"NM", "New Mexico"},   {"NY", "New York"},
    {"NC", "North Carolina"}, {"ND", "North Dakota"}, {"OH", "Ohio"},         {"OK", "Oklahoma"},
    {"OR", "Oregon"},         {"PA", "Pennsylvania"}, {"RI", "Rhode Island"}, {"SC", "South Carolina"},
    {"SD", "South Dakota"},   {"TN", "Tennessee"},    {"TX", "Texas"},        {"UT", "Utah"},
    {"VT", "Vermont"},        {"VA", "Virginia"},     {"WA", "Washington"},   {"WV", "West Virginia"},
    {"WI", "Wisconsin"},      {"WY", "Wyoming"},
}};

// Alabama reads "AL - Alabama", "AL" or "Alabama". SetComboType returns before it gets here for
// ctNormal, so the default case serves ctState.
QString StateItem(const TState& state, TQelComboBox::TComboType type) {
    switch (type) {
        case TQelComboBox::ctFullState: return QString(state.Code) + " - " + state.Name;
        case TQelComboBox::ctAbbrevState: return state.Code;
        default: return state.Name;
    }
}

// Draws the drop-down list's items through the combo box's own drawing.
class TComboItemDelegate : public QStyledItemDelegate {
public:
    // The combo box becomes the delegate's parent and deletes it, so the reference cannot outlive
    // its target while that parent stays.
    explicit TComboItemDelegate(TQelComboBox& combo) : QStyledItemDelegate(&combo), FCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        TQelComboBox::TOwnerDrawState state = 0;
        if (option.state & QStyle::State_Selected) state |= TQelComboBox::odSelected;
        if (option.state & QStyle::State_HasFocus) state |= TQelComboBox::odFocus;
        painter->save();
        // DrawItem measures its tab stops with the painter's font, so the item's font has to be
        // set first; save and restore keep this and the pen from leaking into the next row.
        painter->setFont(option.font);
        FCombo.DrawItem(*painter, index.row(), option.rect, state, option.palette);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The fixed item height, unless the font needs more room.
        return {option.rect.width(), std::max(FCombo.ItemHeight(), option.fontMetrics.height())};
    }

private:
    TQelComboBox& FCombo;
};

}  // namespace

TQelComboBox::TQelComboBox(QWidget* parent)
    : QComboBox(parent), FColorFocused(new TQelColors(clWindowText, clAqua, this)), FItems(new QStringListModel(this)) {
    MakeComboBoxesAccessible();
    setEditable(false);
    // Texts only: a fraction of the memory of the default model's items,
    // which counts for a category of many thousand units.
    setModel(FItems);
    connect(FColorFocused, &TQelColors::OnChange, this, [this] { update(); });
    // Qt emits activated for a choice of the user, not for setCurrentIndex, so SelectItem called
    // from code stays silent.
    connect(this, &QComboBox::activated, this, [this] { emit OnChange(this); });
}

QSize TQelComboBox::sizeHint() const {
    // Leaving the size policy alone matters too: setting it builds the
    // drop-down list at once, which the box otherwise builds on first opening.
    const int textHeight = std::max(qCeil(QFontMetricsF(font()).height()), 14) + 2;
    const QSize contents(0, std::max(textHeight, iconSize().height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize TQelComboBox::minimumSizeHint() const { return sizeHint(); }

QStringList TQelComboBox::Items() const { return FItems->stringList(); }

void TQelComboBox::SetItems(const QStringList& items) {
    FItems->setStringList(items);
    setCurrentIndex(-1);
}

void TQelComboBox::SelectItem(int index) {
    setCurrentIndex(index);
    // Qt turns an index outside the list into no selection, so with three items both
    // SelectItem(99) and SelectItem(-1) end on item 0. An empty list stays at -1.
    if (currentIndex() < 0 && count() > 0) setCurrentIndex(0);
}

void TQelComboBox::SetItemHeight(int height) {
    FItemHeight = height;
    // view() would build the list just to lay it out; before the first opening the stored height
    // is enough, as the delegate reads it when asked.
    if (FPopupPrepared) view()->doItemsLayout();
}

void TQelComboBox::showPopup() {
    // The drop-down list is built when first opened: a window with hundreds
    // of rows would otherwise build hundreds of lists at start-up.
    if (!FPopupPrepared) {
        // Every other use of view() in this class depends on this flag, so it marks the point from
        // which the list may be touched.
        FPopupPrepared = true;
        setItemDelegate(new TComboItemDelegate(*this));
        // Lets the list take one row's size for all rows instead of asking sizeHint for each of
        // thousands.
        if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
    }
    QComboBox::showPopup();
}

void TQelComboBox::SetExpandTabs(bool expand) {
    FExpandTabs = expand;
    update();
}

void TQelComboBox::SetActiveEntry(bool active) {
    FActiveEntry = active;
    // Cleared whichever way the switch goes, so a search never continues from letters typed before
    // it.
    FSearchText.clear();
}

void TQelComboBox::SetComboType(TComboType type) {
    // Setting the same type again leaves the list and its selection alone, including items the
    // owner has put in since.
    if (type == FComboType) return;
    FComboType = type;
    clear();
    if (type == ctNormal) return;
    QStringList items;
    for (const TState& state : kStates) items << StateItem(state, type);
    SetItems(items);
}

void TQelComboBox::SetOnDrawText(DrawTextEvent handler) {
    FOnDrawText = std::move(handler);
    update();
}

// The flag is tested first because view() alone would create the list, and this is asked on key
// presses.
bool TQelComboBox::DropDownVisible() const { return FPopupPrepared && view()->isVisible(); }

// Shared by the delegate for list rows and by paintEvent for the closed box. Fill and pen come
// before the text, so an OnDrawText handler starts from a prepared painter, and the focus mark
// comes last, on top of either drawing.
void TQelComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state,
                            const QPalette& palette) {
    const bool selected = state & odSelected;
    const QColor background = selected ? ColorToQColor(FColorFocused->Background()) : palette.color(QPalette::Base);
    const QColor font = selected ? ColorToQColor(FColorFocused->Font()) : palette.color(QPalette::Text);
    painter.fillRect(rect, background);
    painter.setPen(font);
    // The closed box passes -1 while nothing is selected; it then gets its background and any
    // focus mark, but no text and no handler call.
    if (index >= 0 && index < count()) {
        if (FOnDrawText) {
            FOnDrawText(*this, painter, index, rect, state);
        } else {
            const QRect textRect = rect.adjusted(kTextIndent, 0, 0, 0);
            QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
            option.setWrapMode(QTextOption::NoWrap);
            QString text = itemText(index);
            if (FExpandTabs)
                option.setTabStopDistance(kTabStopChars * painter.fontMetrics().averageCharWidth());
            else
                text.replace(u'\t', u' ');
            painter.drawText(textRect, text, option);
        }
    }
    if (state & odFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // initFrom fills in the rectangle of the whole widget, so the item's own rectangle must be
        // set after it.
        focus.rect = rect;
        focus.backgroundColor = background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TQelComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style is left to draw only the frame and arrow; text and icon are emptied so that
    // DrawItem alone paints the field.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The closed box shows its item as selected while it has the focus.
    const TOwnerDrawState state = hasFocus() ? odSelected | odFocus : 0;
    DrawItem(painter, currentIndex(), field, state, palette());
}

bool TQelComboBox::event(QEvent* event) {
    // Keys that move the focus come before the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting a ShortcutOverride makes Qt deliver the key as a normal key press, ignoring it
        // lets the shortcut run. The route is worked out with the same arguments as in
        // keyPressEvent, so a key claimed here is also recognised there. While the list is open,
        // Enter does not count as Tab.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const KeyRoute route = RouteEditKey(VirtualKeyFromEvent(key), ShiftStateOf(key.modifiers()),
                                            FEnterAsTab && !DropDownVisible(), FArrowsHandling);
        if (route != KeyRoute::Default) {
            event->accept();
            return true;
        }
        if (IsWindowShortcut(*this, key)) {
            event->ignore();
            return true;
        }
    }
    return QComboBox::event(event);
}

void TQelComboBox::keyPressEvent(QKeyEvent* event) {
    const int virtualKey = VirtualKeyFromEvent(*event);
    const ShiftState shift = ShiftStateOf(event->modifiers());
    const KeyRoute route = RouteEditKey(virtualKey, shift, FEnterAsTab && !DropDownVisible(), FArrowsHandling);
    if (FocusMovedByKey(*this, route, true, *event)) return;
    if (KeyTakenBeforeControl(*this, FOnKeyDown, virtualKey, shift, *event)) return;
    // The flag spans both ways a key can change the item, because OnChange fires inside these
    // calls and its listeners may ask ChangingByKey. It must be reset before the method ends.
    FChangingByKey = true;
    const bool searched = FActiveEntry && SearchTyped(*event);
    if (!searched) QComboBox::keyPressEvent(event);
    FChangingByKey = false;
    // An accepted key does not travel on to the parent widget; other keys keep whatever answer the
    // platform's combo box gave.
    if (searched || route == KeyRoute::ControlOnly) event->accept();
}

// Returns false for keys that are no part of a search, which then go to the platform's combo box.
// Backspace takes off one character and Enter drops the whole text; both select anew from what
// remains.
bool TQelComboBox::SearchTyped(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (event.key() == Qt::Key_Backspace)
        FSearchText.chop(1);
    else if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        FSearchText.clear();
    else if (!event.text().isEmpty() && event.text().front().isPrint())
        FSearchText += event.text();
    else
        return false;
    SelectBySearch();
    return true;
}

// Typing "n", "e", "w" in the list of state names moves from Nebraska (for "n" and "ne") to New
// Hampshire. A text without a match leaves the item as it is but is kept, and an emptied text goes
// back to the first item.
void TQelComboBox::SelectBySearch() {
    const int previous = currentIndex();
    if (FSearchText.isEmpty()) {
        SelectItem(0);
    } else if (const int found = FindByPrefix(FSearchText); found >= 0) {
        SelectItem(found);
    }
    // Selecting from code emits no activated signal, so the change is announced here, and only
    // when the item really differs.
    if (currentIndex() != previous) emit OnChange(this);
}

int TQelComboBox::FindByPrefix(const QString& prefix) const {
    // Scans in list order, so the earliest match wins. An empty prefix would match item 0, but
    // SelectBySearch handles that case before calling.
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(prefix, Qt::CaseInsensitive)) return i;
    return -1;
}

}  // namespace sw
