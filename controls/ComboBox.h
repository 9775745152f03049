// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelComboBox: the drop-down lists of the windows (one per unit category).
// A non-editable QComboBox whose items are drawn by the control itself: the
// selected item in ColorFocused whether or not the control has the focus,
// the text through OnDrawText when bound, else at two pixels from the left
// (tabs expanded with ExpandTabs). Enter and Up/Down may move the focus
// (EnterAsTab, ArrowsHandling), typed letters may search items by prefix
// (ActiveEntry), and key events reach the owner as virtual-key codes.
//
// Key order: a key that moves the focus is consumed first; otherwise KeyDown
// sees it (a handler sets the key to 0 to consume it); then the incremental
// search takes typed characters, and the platform's combo box the rest.

#include "controls/AppColors.h"
#include "controls/Defs.h"
#include "controls/EditTypes.h"
#include "controls/KeyHandlers.h"
#include "controls/PublishedProperties.h"
#include "util/Keys.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QStringListModel;

namespace sw {

class TQelComboBox : public QComboBox, public TPublishedProperties<TQelComboBox> {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ currentIndex WRITE SelectItem)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int DropDownCount READ maxVisibleItems WRITE setMaxVisibleItems)
    Q_PROPERTY(QString Text READ currentText)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(sw::QelTypes::TArrowsHandling ArrowsHandling READ ArrowsHandling WRITE SetArrowsHandling)
    Q_PROPERTY(bool EnterAsTab READ EnterAsTab WRITE SetEnterAsTab)
    Q_PROPERTY(bool ExpandTabs READ ExpandTabs WRITE SetExpandTabs)
    Q_PROPERTY(bool ActiveEntry READ ActiveEntry WRITE SetActiveEntry)
    Q_PROPERTY(TComboType ComboType READ ComboType WRITE SetComboType)
    SW_PUBLISHED_PROPERTIES

public:
    enum TComboType { ctNormal, ctFullState, ctAbbrevState, ctState };
    Q_ENUM(TComboType)

    // How an item is to be drawn: odSelected for the current item of the
    // list (and of the closed box while focused), odFocus for the item with
    // the focus mark.
    enum TOwnerDrawFlag { odSelected = 1, odFocus = 2 };
    using TOwnerDrawState = int;
    // Draws item `index` into `rect`, which the control has already filled;
    // the painter carries the item's font and colours.
    using DrawTextEvent = std::function<void(TQelComboBox& control, QPainter& painter, int index, const QRect& rect,
                                             TOwnerDrawState state)>;

    static constexpr int kDefaultItemHeight = 13;

    explicit TQelComboBox(QWidget* parent = nullptr);

    // The items' texts; setting them replaces the list in one step and
    // leaves no item selected until SelectItem (the platform's addItem
    // selects the first item added to an empty list).
    QStringList Items() const;
    void SetItems(const QStringList& items);

    // Selects `index`; when that leaves no item selected in a list with
    // items, the first item is selected.
    void SelectItem(int index);

    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);
    TArrowsHandling ArrowsHandling() const { return FArrowsHandling; }
    void SetArrowsHandling(TArrowsHandling handling) { FArrowsHandling = handling; }
    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool enterAsTab) { FEnterAsTab = enterAsTab; }
    bool ExpandTabs() const { return FExpandTabs; }
    void SetExpandTabs(bool expand);
    bool ActiveEntry() const { return FActiveEntry; }
    void SetActiveEntry(bool active);
    // The text typed so far for the incremental search.
    QString SearchText() const { return FSearchText; }
    TComboType ComboType() const { return FComboType; }
    // A different type clears the list; the state types fill it with the 50
    // states of the United States in the order of their names.
    void SetComboType(TComboType type);
    TQelColors* ColorFocused() const { return FColorFocused; }
    void SetOnDrawText(DrawTextEvent handler);
    bool DropDownVisible() const;
    // True while a key typed into the closed box changes its item: no list
    // shows the new item, so the owner may have it read out.
    bool ChangingByKey() const { return FChangingByKey; }
    void showPopup() override;
    // Only the font and the frame count: the owner sets the size, and
    // measuring the items would cost as much as they are many.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Fills `rect` and draws item `index` as the list and the closed box do.
    void DrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state, const QPalette& palette);

    // The key-down handlers (OnKeyDown): each may consume a key by setting it to 0.
    TKeyHandlers& OnKeyDown() { return FOnKeyDown; }

signals:
    // The user chose an item (by mouse, keys or the incremental search).
    void OnChange(sw::TQelComboBox* sender);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool SearchTyped(const QKeyEvent& event);
    void SelectBySearch();
    // The first item that begins with `prefix`, ignoring case; -1 when none.
    int FindByPrefix(const QString& prefix) const;

    int FItemHeight = kDefaultItemHeight;
    TArrowsHandling FArrowsHandling = ahAsTabs;
    bool FEnterAsTab = true;
    bool FExpandTabs = false;
    bool FActiveEntry = false;
    QString FSearchText;
    bool FChangingByKey = false;
    TComboType FComboType = ctNormal;
    TQelColors* FColorFocused;
    DrawTextEvent FOnDrawText;
    QStringListModel* FItems;
    bool FPopupPrepared = false;
    TKeyHandlers FOnKeyDown;
};

}  // namespace sw
