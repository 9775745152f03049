// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelCustomListBox / TQelListBox: the owner-drawn lists of the windows (the
// custom clipboard, the variable list). On top of QListWidget: every item is
// drawn by the control at a fixed height, in colours of its own for selected
// items with and without the focus, with an event that draws an item's text
// on a prepared canvas; each added item can become the current one; the
// horizontal extent follows the widest item; key events come as
// virtual-key codes for the window's handlers.
//
// Sorted lists compare texts ignoring letter case, as the platform's lists
// did. Add items through AddItem or Items so that they sort that way.
// "Current" is the focused item (the caret); it need not be selected.
// Subclasses that draw their items themselves override DrawItem.
// As the platform's lists did, only the left button takes the focus and
// selects: a right click opens a context menu over the control that had the
// focus, leaving focus and selection as they were.

#include "controls/AppColors.h"
#include "controls/Defs.h"
#include "controls/KeyHandlers.h"
#include "controls/PublishedProperties.h"
#include "util/Keys.h"

#include <QListWidget>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QPainter;

namespace sw {

// How an item is to be drawn.
enum TOwnerDrawFlag : unsigned {
    odSelected = 1u << 0,
    odFocus = 1u << 1,  // the focus mark: the current item of a focused list
};
using TOwnerDrawState = unsigned;

class TQelCustomListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TQelCustomListBox(QWidget* parent = nullptr);
    // The model outlives this part of the object while QListWidget clears it.
    ~TQelCustomListBox() override;

    // The lines of all items in their order. Setting them replaces the
    // items at once (a sorted list sorts them) and fires OnItemsSet.
    QStringList Items() const;
    void SetItems(const QStringList& lines);
    // Adds one item (at its sorted place in a sorted list); returns its index.
    int AddItem(const QString& text);
    int Count() const { return count(); }
    QString ItemText(int index) const;
    void SetItemText(int index, const QString& text);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    // The number of selected items, counted item by item.
    int SelectedCount() const;

    // The current item; -1 when there is none. Setting it in a list of
    // several selectable items moves only the focus mark.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The current item's text; empty when there is none. Setting it
    // replaces that item's text.
    QString Text() const;
    void SetText(const QString& text);

    // Off: the list takes the focus only by a click.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);
    // Several items selectable; with ExtendedSelect by Shift and Ctrl
    // clicks, without it each click toggles one item.
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool multiSelect);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool extendedSelect);
    bool Sorted() const { return isSortingEnabled(); }
    void SetSorted(bool sorted);
    bool ExpandTabs() const { return FExpandTabs; }
    void SetExpandTabs(bool expand);
    // Each newly added item becomes the current one.
    bool SelectNewest() const { return FSelectNewest; }
    void SetSelectNewest(bool selectNewest) { FSelectNewest = selectNewest; }
    // The horizontal scroll extent in pixels; 0 follows the widest item.
    int ScrollWidth() const { return FScrollWidth; }
    void SetScrollWidth(int width);
    // The extent in effect: ScrollWidth, or the widest item's text plus one
    // letter X in the list's font (0 for an empty list).
    int HorizontalExtent() const;

    // Colours of selected items while the list has the focus, and while not.
    TQelColors* ColorFocused() const { return FColorFocused; }
    TQelColors* ColorSelected() const { return FColorSelected; }
    // The link to the colour scheme, which sets the two pairs above.
    TQelComponentColors* QelColors() const { return FQelColors; }
    // Background of the list and its unselected items.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // The list holds its window's focus (also while the window is inactive
    // or a popup menu is open over it).
    bool Focused() const { return FEntered; }

    // What a screen reader reads for an item. The owner who draws the items
    // says how they read; without it, an item reads as its text.
    using SpokenText = std::function<QString(const QString& itemText)>;
    void SetSpokenText(SpokenText spoken) { FSpokenText = std::move(spoken); }
    QString SpokenItemText(const QString& itemText) const { return FSpokenText ? FSpokenText(itemText) : itemText; }

    // A line shown inside the list while it has no items (what to do to fill
    // it); a screen reader gets it as the list's description then.
    QString EmptyHint() const { return FEmptyHint; }
    void SetEmptyHint(const QString& hint);

    // Draws item `index` into `rect` as the list does on screen; public for
    // the item delegate.
    void PaintItem(QPainter& canvas, int index, const QRect& rect, TOwnerDrawState state);

    // The key-down handlers (OnKeyDown): each may consume a key by setting it to 0.
    TKeyHandlers& OnKeyDown() { return FOnKeyDown; }

signals:
    // Drawing events get the canvas prepared with the list's font, the item's
    // font colour as pen and its background as brush. OnDrawItem, when
    // connected, draws the whole item; otherwise OnDrawText draws the text of
    // an item already filled with the background.
    void OnDrawItem(sw::TQelCustomListBox* sender, QPainter* canvas, int index, const QRect& rect,
                    sw::TOwnerDrawState state);
    void OnDrawText(sw::TQelCustomListBox* sender, QPainter* canvas, int index, const QRect& rect,
                    sw::TOwnerDrawState state);
    void OnItemDrawn(sw::TQelCustomListBox* sender, int index, sw::TOwnerDrawState state);
    // The items were replaced at once, as the state storage does.
    void OnItemsSet(sw::TQelCustomListBox* sender);
    void OnDblClick(sw::TQelCustomListBox* sender);

protected:
    // Draws an item when no drawing event is connected, on a canvas whose
    // brush and pen carry the item's background and font colour. By default
    // the rectangle is filled and the text written two pixels from the left.
    virtual void DrawItem(QPainter& canvas, int index, const QRect& rect);
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tells accessibility that the current entry has the focus.
    void ReportCurrentEntryFocus();
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The hint and the accessible description follow the list's emptiness.
    void UpdateEmptyHint();
    void ItemsInserted(int first, int last);
    void ItemsRemoved(int first);
    void WidenExtent(int first, int last);
    void RecomputeExtent();
    void CountExtent(int extent);
    int TextExtent(const QString& text) const;
    void ApplyExtent();
    void UpdateSelectionMode();
    void SetCurrentOnly(int index);

    TQelColors* FColorFocused;
    TQelColors* FColorSelected;
    TQelComponentColors* FQelColors;
    TKeyHandlers FOnKeyDown;
    TColor FColor = clWindow;
    bool FTabStop = true;
    int FItemHeight = 16;
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    bool FExpandTabs = false;
    SpokenText FSpokenText;
    QString FEmptyHint;
    bool FSelectNewest = false;
    bool FEntered = false;
    bool FCurrentRemoved = false;
    int FScrollWidth = 0;
    int FTextExtent = 0;   // widest item text plus one X
    int FWidestCount = 0;  // items that wide
};

// The list as the windows place it: publishes the properties by name (the
// state storage keeps Items).
class TQelListBox : public TQelCustomListBox, public TPublishedProperties<TQelListBox> {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool ExtendedSelect READ ExtendedSelect WRITE SetExtendedSelect)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(bool ExpandTabs READ ExpandTabs WRITE SetExpandTabs)
    Q_PROPERTY(bool SelectNewest READ SelectNewest WRITE SetSelectNewest)
    Q_PROPERTY(int ScrollWidth READ ScrollWidth WRITE SetScrollWidth)
    SW_PUBLISHED_PROPERTIES

public:
    explicit TQelListBox(QWidget* parent = nullptr) : TQelCustomListBox(parent) {}
};

}  // namespace sw
