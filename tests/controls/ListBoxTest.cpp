// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Edit.h"
#include "controls/ListBox.h"
#include "controls/StoredProperty.h"

#include "ActiveWindow.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace sw {
namespace {

// A list as the custom clipboard sets it up.
void ConfigureAsClipboard(TQelListBox& list) {
    list.SetMultiSelect(true);
    list.SetSorted(true);
    // With this on, each added item becomes current at the row it sorts to; without it only the
    // first item added to an empty list does.
    list.SetSelectNewest(true);
    list.ColorFocused()->SetFont(clBlack);
    list.ColorFocused()->SetBackground(clAqua);
    list.ColorSelected()->SetFont(clBlack);
    // 16777162 is 0xFFFFCA, and with red in the low byte that reads red 202, green 255, blue 255:
    // the colour the focus test below expects for a selected row while another control has the
    // focus.
    list.ColorSelected()->SetBackground(16777162);
}

// The colour in the middle of item `index`'s row as the list shows it.
QColor ItemColour(TQelCustomListBox& list, int index) {
    // Grabbing renders the viewport anew, so the picture shows the list's present colours even
    // when no paint event has run since the last change.
    const QImage shot = list.viewport()->grab().toImage();
    const QRect rect = list.visualItemRect(list.item(index));
    // Right of any text, inside the row.
    return shot.pixelColor(list.viewport()->width() - 4, rect.center().y());
}

// Each row fills a fresh list one text at a time and checks the state after the last one. For
// "003", "000", "002" the last text sorts between the other two, so row 1 is current, although it
// was added third.
TEST(ListBox, EachAddedItemBecomesCurrentWhereItLandsInASortedList) {
    struct Case {
        std::vector<const char*> added;
        int current;
        QStringList items;
    };
    const std::vector<Case> cases = {
        {{"003"}, 0, {"003"}},
        {{"003", "000"}, 0, {"000", "003"}},
        {{"003", "000", "002"}, 1, {"000", "002", "003"}},
        // Sorted ignoring case, as the variable list needs.
        {{"b=1", "C=2", "a=3"}, 0, {"a=3", "b=1", "C=2"}},
    };
    for (const Case& c : cases) {
        TQelListBox list;
        ConfigureAsClipboard(list);
        for (const char* text : c.added) list.AddItem(text);
        EXPECT_EQ(list.Items(), c.items);
        EXPECT_EQ(list.ItemIndex(), c.current) << c.added.back();
        // Current is not selected: the list's user decides about the selection.
        EXPECT_EQ(list.SelectedCount(), 0);
    }
}

// "m" becomes current when the list is empty and stays so. "z" sorts after it and "a" before it,
// which moves "m" from row 0 to row 1, so the check is on the current text and not on the row
// number.
TEST(ListBox, WithoutSelectNewestTheFirstItemBecomesCurrentOnce) {
    TQelListBox list;
    list.SetSorted(true);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.AddItem("m");
    EXPECT_EQ(list.ItemIndex(), 0);
    list.AddItem("z");
    list.AddItem("a");
    EXPECT_EQ(list.Text(), "m");
}

// With three items, deleting current row 2 leaves rows 0 and 1, so the mark falls back to 1.
// Deleting current row 1 keeps the mark at 1, now on "002c". Deleting row 0 while row 2 is current
// moves the mark to 1, where "002c" has shifted.
TEST(ListBox, DeletingTheCurrentItemMovesTheFocusToItsPlaceOrTheLast) {
    struct Case {
        int current;
        int deleted;
        int expected;
    };
    for (const Case& c : {Case{2, 2, 1}, Case{1, 1, 1}, Case{0, 0, 0}, Case{2, 0, 1}}) {
        TQelListBox list;
        ConfigureAsClipboard(list);
        list.SetItems({"000a", "001b", "002c"});
        // Filling a list that selects its newest item already moves the current mark, so the row
        // under test has to be set after SetItems.
        list.SetItemIndex(c.current);
        // takeItem hands the item over to the caller, who has to delete it.
        delete list.takeItem(c.deleted);
        EXPECT_EQ(list.ItemIndex(), c.expected) << c.current << " " << c.deleted;
    }
    TQelListBox list;
    list.SetItems({"only"});
    delete list.takeItem(0);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(ListBox, TextAndSelectedCountFollowTheItems) {
    TQelListBox list;
    ConfigureAsClipboard(list);
    // A list without a current item reports an empty text.
    EXPECT_EQ(list.Text(), "");
    list.SetItems({"0001", "0012", "0023"});
    // The texts are given in sorted order, so rows 0, 1 and 2 here are the same as their positions
    // in the call above.
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    EXPECT_EQ(list.SelectedCount(), 2);
    list.SetItemIndex(1);
    EXPECT_EQ(list.Text(), "0012");
    // SetText rewrites the current item in place and adds none. "0017" still sorts between "0001"
    // and "0023", so it stays at row 1.
    list.SetText("0017");
    EXPECT_EQ(list.Items(), (QStringList{"0001", "0017", "0023"}));
    // Moving the focus mark in a multi-select list keeps the selection.
    EXPECT_EQ(list.SelectedCount(), 2);
}

TEST(ListBox, ItemsAreKeptByNameAndReplacedAtOnce) {
    QWidget window;
    // The parent window owns the list and deletes it, which is why there is no delete here.
    auto* list = new TQelListBox(&window);
    list->setObjectName("lbxClipBrd");
    ConfigureAsClipboard(*list);
    list->AddItem("0050");
    // Counts the signals, so that a write of three strings can be told from three separate
    // additions: it must be announced once.
    int announced = 0;
    QObject::connect(list, &TQelCustomListBox::OnItemsSet, [&](TQelCustomListBox* sender) {
        EXPECT_EQ(sender, list);
        ++announced;
    });
    QObject* found = FindChildNoCase(window, "LBXCLIPBRD");
    ASSERT_EQ(found, list);
    auto items = StoredProperty::Find(*found, "items");
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->Kind(), StoredKind::StringList);
    // The write replaces "0050" instead of adding to it. The blanks around "0022" are kept, and as
    // a blank sorts before a digit, that text comes first in the list although it was written
    // last.
    items->Write(QStringList{"0027", "0011", "  0022  "});
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(items->Read().toStringList(), (QStringList{"  0022  ", "0011", "0027"}));
    // The newest item of the batch is current.
    EXPECT_EQ(list->Text(), "  0022  ");
}

TEST(ListBox, HorizontalExtentFollowsTheWidestItem) {
    QWidget window;
    auto* list = new TQelListBox(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    // The window is far narrower than the 203-character text below, so that the list has something
    // to scroll.
    window.resize(120, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QFontMetrics metrics(list->font());
    const QString longText = "001" + QString(200, u'7');
    EXPECT_EQ(list->HorizontalExtent(), 0);
    list->AddItem("0001");
    // The extent is the widest text's advance plus the width of one "X" as a margin.
    EXPECT_EQ(list->HorizontalExtent(), metrics.horizontalAdvance("0001") + metrics.horizontalAdvance(u'X'));
    list->AddItem(longText);
    const int longExtent = metrics.horizontalAdvance(longText) + metrics.horizontalAdvance(u'X');
    EXPECT_EQ(list->HorizontalExtent(), longExtent);
    // The extent is up to date at once, but the scroll bar's range is read only after pending
    // events have run.
    QTest::qWait(1);
    QApplication::processEvents();
    // At its maximum the scroll bar shows the last viewport width of the extent, so the range is
    // the extent less that width.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), longExtent - list->viewport()->width());
    // Deleting recomputes from the items left; clearing leaves no extent.
    delete list->takeItem(1);
    EXPECT_EQ(list->HorizontalExtent(), metrics.horizontalAdvance("0001") + metrics.horizontalAdvance(u'X'));
    // Of two equally wide items, deleting one keeps the extent; a shorter
    // text narrows it.
    list->AddItem(longText);
    // This text differs from longText only in its third digit, so the equal width rests on a font
    // in which "1" and "2" are equally wide. The list is unsorted: once row 1 is taken, this text
    // moves there, which is the row SetItemText changes below.
    list->AddItem("002" + QString(200, u'7'));
    delete list->takeItem(1);
    EXPECT_EQ(list->HorizontalExtent(), longExtent);
    list->SetItemText(1, "0002");
    EXPECT_EQ(list->HorizontalExtent(), metrics.horizontalAdvance("0002") + metrics.horizontalAdvance(u'X'));
    // Adds a wide item again, so that clear() has an extent to take back.
    list->AddItem(longText);
    list->clear();
    EXPECT_EQ(list->HorizontalExtent(), 0);
    QApplication::processEvents();
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    // A width set by hand counts even in an empty list and gets no "X" margin.
    list->SetScrollWidth(500);
    EXPECT_EQ(list->HorizontalExtent(), 500);
}

TEST(ListBox, SelectedItemsSwitchColoursWithTheFocus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new TQelEdit(&window);
    auto* list = new TQelListBox(&window);
    layout->addWidget(edit);
    layout->addWidget(list);
    ConfigureAsClipboard(*list);
    list->SetItems({"0001", "0012", "0023"});
    // Only row 1 is selected; row 0 stays plain for comparison with the palette's base colour.
    list->SetSelected(1, true);
    ShowActive(window);
    edit->setFocus();
    QApplication::processEvents();
    const QColor lightCyan(202, 255, 255);
    EXPECT_EQ(ItemColour(*list, 1), lightCyan);
    EXPECT_EQ(ItemColour(*list, 0), list->palette().color(QPalette::Base));
    list->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ItemColour(*list, 1), QColor(0, 255, 255));
    // A new focused background shows in the next picture without the focus having to leave and
    // return.
    list->ColorFocused()->SetBackground(clLime);
    EXPECT_EQ(ItemColour(*list, 1), QColor(0, 255, 0));
}

TEST(ListBox, DrawTextGetsAPreparedCanvasAndEveryItemIsAnnounced) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new TQelListBox(&window);
    layout->addWidget(list);
    ConfigureAsClipboard(*list);
    list->SetItems({"0001", "0012"});
    list->SetSelected(1, true);
    struct Drawn {
        int index;
        TOwnerDrawState state;
        QColor pen;
        int height;
    };
    std::vector<Drawn> texts;
    std::vector<int> announced;
    // The handler notes the pen as it finds it. Row 1 is selected, so its black pen comes from the
    // font colours set in ConfigureAsClipboard.
    QObject::connect(list, &TQelCustomListBox::OnDrawText,
                     [&](TQelCustomListBox*, QPainter* canvas, int index, const QRect& rect, TOwnerDrawState state) {
                         texts.push_back({index, state, canvas->pen().color(), rect.height()});
                     });
    QObject::connect(list, &TQelCustomListBox::OnItemDrawn,
                     [&](TQelCustomListBox*, int index, TOwnerDrawState) { announced.push_back(index); });
    ShowActive(window);
    // Showing the window has already painted the items, so the records are emptied to count a
    // single repaint.
    texts.clear();
    announced.clear();
    list->viewport()->repaint();
    // A fatal check, because the lines below index into the vector. repaint() paints before it
    // returns, so no event loop is needed.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].index, 0);
    // The state is a set of flags, so the selected bit is masked out and other bits may be
    // present.
    EXPECT_EQ(texts[0].state & odSelected, 0u);
    EXPECT_EQ(texts[1].index, 1);
    EXPECT_NE(texts[1].state & odSelected, 0u);
    EXPECT_EQ(texts[1].pen, QColor(0, 0, 0));
    EXPECT_EQ(texts[0].height, 16);
    EXPECT_EQ(announced, (std::vector<int>{0, 1}));
}

// The first column of item 0's text whose colour differs from the
// background, inside the focus rectangle's dotted frame.
int FirstInkColumn(TQelCustomListBox& list) {
    const QImage shot = list.viewport()->grab().toImage();
    const QRect row = list.visualItemRect(list.item(0));
    const QColor background = list.palette().color(QPalette::Base);
    // Columns are scanned from left to right, so the first differing pixel is the leftmost. The
    // outermost pixels are left out on every side; QRect::bottom() is the last row inside the
    // rectangle, hence the strict comparison. A row without ink gives -1.
    for (int x = 1; x < shot.width() - 1; ++x)
        for (int y = row.top() + 1; y < row.bottom(); ++y)
            if (shot.pixelColor(x, y) != background) return x;
    return -1;
}

TEST(ListBox, ExpandTabsWritesTabsToStopsOfEightCharacters) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new TQelListBox(&window);
    layout->addWidget(list);
    list->SetItems({"\tX"});
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // With an average character width of 7 the stop lies at 2 + 8 * 7 = 58, and the "X" may not
    // begin to the left of it.
    const int stop = 2 + 8 * QFontMetrics(list->font()).averageCharWidth();
    const int withoutExpansion = FirstInkColumn(*list);
    EXPECT_GT(withoutExpansion, 2) << "the X is drawn after a blank";
    EXPECT_LT(withoutExpansion, stop) << "without ExpandTabs a tab is a blank";
    list->SetExpandTabs(true);
    EXPECT_GE(FirstInkColumn(*list), stop);
}

TEST(ListBox, OnlyTheLeftButtonTakesTheFocusAndSelects) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new TQelEdit(&window);
    auto* list = new TQelListBox(&window);
    layout->addWidget(edit);
    layout->addWidget(list);
    ConfigureAsClipboard(*list);
    // Without a tab stop the list must still take the focus from a left click, which the second
    // half checks.
    list->SetTabStop(false);
    list->SetItems({"0001", "0012", "0023"});
    ShowActive(window);
    edit->setFocus();
    edit->setText("12+34");
    // Selects two characters from position 3, "34", to show that a right click on the list leaves
    // another control's selection alone.
    edit->setSelection(3, 2);
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, second);
    EXPECT_TRUE(edit->hasFocus()) << "the context menu is for the control that had the focus";
    EXPECT_EQ(edit->selectedText(), "34");
    EXPECT_EQ(list->SelectedCount(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_TRUE(list->Selected(1));
    EXPECT_EQ(list->ItemIndex(), 1);
    // Not a tab stop: Tab from the input line does not reach it.
    edit->setFocus();
    EXPECT_FALSE(list->focusPolicy() & Qt::TabFocus);
}

TEST(ListBox, KeysReachTheWindowAsVirtualKeys) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new TQelListBox(&window);
    layout->addWidget(list);
    list->SetItems({"a", "b"});
    std::vector<int> keys;
    // The handler gets the key by reference and sets it to 0 to mark Delete as dealt with. It
    // records the key first, so Delete still appears in the list.
    list->OnKeyDown().Add(nullptr, [&](int& key, ShiftState) {
        keys.push_back(key);
        if (key == kVkDelete) key = 0;
    });
    ShowActive(window);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
    // QTest presses the modifier first, as a keyboard does.
    EXPECT_EQ(keys, (std::vector<int>{kVkDelete, kVkControl, kVkReturn}));
}

}  // namespace
}  // namespace sw
