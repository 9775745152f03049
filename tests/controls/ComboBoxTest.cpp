// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TQelComboBox: selection rules, the keys that move the focus, KeyDown, the
// incremental search, the state lists and the owner drawing.
#include "controls/ComboBox.h"
#include "controls/StoredProperty.h"

#include "ActiveWindow.h"

#include <QAbstractItemView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace sw {
namespace {

// Tests the combo box as bare control where only its data or drawing matters, and inside a shown,
// active window where keys and focus do. ComboWindow puts the combo between two edits, so focus
// that leaves it forwards or backwards lands on a known neighbour. Key clicks are delivered
// synchronously, which lets each result be read right after the click. Each test builds its own
// controls, so no selection or search text carries over. Four of these texts begin with m, which
// gives the incremental search something to tell apart.
const QStringList kItems = {"mm  (millimeters)", "m  (meters)", "mi  (miles, statute)", "ma", "km  (kilometers)"};

// A window with an edit, the combo and another edit, in that tab order.
struct ComboWindow {
    // Declared first because the three initializers below pass it as parent. It also owns those
    // controls and deletes them.
    QWidget window;
    // The tab order follows the order in which the children are created, not their places in the
    // layout, so these three declarations must keep their order.
    QLineEdit* before = new QLineEdit(&window);
    TQelComboBox* combo = new TQelComboBox(&window);
    QLineEdit* after = new QLineEdit(&window);

    ComboWindow() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control :
             {static_cast<QWidget*>(before), static_cast<QWidget*>(combo), static_cast<QWidget*>(after)})
            layout->addWidget(control);
        combo->SetItems(kItems);
        // Needed because SetItems leaves nothing selected.
        combo->SelectItem(0);
    }
};

TEST(ComboBox, FilledLaterKeepsNoSelectionUntilSelectItem) {
    TQelComboBox combo;
    combo.SetItems({"a", "b"});
    // A plain QComboBox selects the first item when an empty list is filled; this control must
    // stay at -1 until told otherwise.
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.SelectItem(1);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SelectItem(7);
    EXPECT_EQ(combo.currentIndex(), 0) << "an index past the end falls back to the first item";
    combo.SelectItem(-1);
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.SetItems({"c", "d", "e"});
    EXPECT_EQ(combo.currentIndex(), -1) << "new items, no selection";
    EXPECT_EQ(combo.property("Items").toStringList(), (QStringList{"c", "d", "e"}));
    TQelComboBox empty;
    empty.SelectItem(0);
    // With no items there is no first one to fall back to, so the index stays at -1.
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ComboBox, TagAndItemIndexAreStoredProperties) {
    TQelComboBox combo;
    combo.addItems({"a", "b", "c"});
    auto tag = StoredProperty::Find(combo, "Tag");
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->Kind(), StoredKind::Integer);
    tag->Write(2);
    EXPECT_EQ(combo.Tag(), 2);
    // setProperty returns true only for a declared property. For an unknown name it would add a
    // dynamic one and return false.
    EXPECT_TRUE(combo.setProperty("ItemIndex", 2));
    EXPECT_EQ(combo.currentText(), "c");
}

struct KeyRow {
    const char* name;
    TArrowsHandling arrows;
    bool enterAsTab;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focus;  // "before", "combo" or "after"
    int index;          // the combo's index afterwards (from 1)
};

TEST(ComboBox, KeysThatMoveTheFocus) {
    const KeyRow rows[] = {
        {"Down as Tab", ahAsTabs, true, Qt::Key_Down, Qt::NoModifier, "after", 1},
        {"Up as Shift+Tab", ahAsTabs, true, Qt::Key_Up, Qt::NoModifier, "before", 1},
        {"Enter", ahNone, true, Qt::Key_Return, Qt::NoModifier, "after", 1},
        {"Shift+Enter", ahNone, true, Qt::Key_Return, Qt::ShiftModifier, "before", 1},
        {"Enter without EnterAsTab", ahNone, false, Qt::Key_Return, Qt::NoModifier, "combo", 1},
        {"Down under ahNone moves the selection", ahNone, true, Qt::Key_Down, Qt::NoModifier, "combo", 2},
        {"Down under ahVKeys moves the selection", ahVKeys, true, Qt::Key_Down, Qt::NoModifier, "combo", 2},
        {"Ctrl+Down stays", ahAsTabs, true, Qt::Key_Down, Qt::ControlModifier, "combo", 1},
    };
    for (const KeyRow& row : rows) {
        // A fresh window for each row, so the focus and selection left by one key cannot affect
        // the next.
        ComboWindow w;
        ShowActive(w.window);
        w.combo->SetArrowsHandling(row.arrows);
        w.combo->SetEnterAsTab(row.enterAsTab);
        // Starting at 1 leaves room in both directions. From 0, an Up that wrongly moved the
        // selection would go unnoticed.
        w.combo->SelectItem(1);
        w.combo->setFocus();
        QTest::keyClick(w.combo, row.key, row.modifiers);
        QWidget* expected = QString(row.focus) == "before"  ? static_cast<QWidget*>(w.before)
                            : QString(row.focus) == "after" ? static_cast<QWidget*>(w.after)
                                                            : static_cast<QWidget*>(w.combo);
        EXPECT_EQ(QApplication::focusWidget(), expected) << row.name;
        EXPECT_EQ(w.combo->currentIndex(), row.index) << row.name;
        // Closes the list in case the key opened it, before the window is destroyed.
        w.combo->hidePopup();
    }
}

TEST(ComboBox, KeyDownSeesKeysAndMayConsumeThem) {
    ComboWindow w;
    ShowActive(w.window);
    // Under ahNone the Down key moves the selection, so an index that stays at 0 shows that the
    // handler stopped it.
    w.combo->SetArrowsHandling(ahNone);
    QList<std::pair<int, ShiftState>> seen;
    w.combo->OnKeyDown().Add(nullptr, [&](int& key, ShiftState shift) {
        seen.append({key, shift});
        // The key is passed by reference; setting it to 0 tells the control to ignore it.
        if (key == kVkDown) key = 0;
    });
    w.combo->setFocus();
    QTest::keyClick(w.combo, Qt::Key_Down);
    EXPECT_EQ(w.combo->currentIndex(), 0) << "consumed";
    QTest::keyClick(w.combo, Qt::Key_Return, Qt::ControlModifier);
    // Ctrl itself goes down first, as on the platform.
    EXPECT_EQ(seen, (QList<std::pair<int, ShiftState>>{{kVkDown, 0}, {kVkControl, ssCtrl}, {kVkReturn, ssCtrl}}));
}

TEST(ComboBox, IncrementalSearchSelectsByTypedLetters) {
    ComboWindow w;
    ShowActive(w.window);
    w.combo->SetActiveEntry(true);
    int changes = 0;
    QObject::connect(w.combo, &TQelComboBox::OnChange, [&] { ++changes; });
    // "km" does not match the first letter, so typing M has to move the selection. This call comes
    // after the connection but is not counted: OnChange reports the user's changes, not
    // SelectItem.
    w.combo->SelectItem(4);
    w.combo->setFocus();
    const std::pair<Qt::Key, QString> steps[] = {
        {Qt::Key_M, "mm  (millimeters)"},         {Qt::Key_A, "ma"},
        {Qt::Key_Backspace, "mm  (millimeters)"}, {Qt::Key_I, "mi  (miles, statute)"},
        {Qt::Key_X, "mi  (miles, statute)"},
    };
    for (const auto& [key, expected] : steps) {
        QTest::keyClick(w.combo, key);
        EXPECT_EQ(w.combo->currentText(), expected) << "after " << w.combo->SearchText().toStdString();
    }
    EXPECT_EQ(w.combo->SearchText(), "mix") << "an unmatched letter stays in the search text";
    // One change each for mm, ma, mm again and mi; the unmatched X adds none.
    EXPECT_EQ(changes, 4);
}

TEST(ComboBox, DropDownListIsBuiltOnFirstOpeningAndItemsLeaveTheSizeAlone) {
    ComboWindow w;
    // Taken before the 500-letter item is set, as the size to compare with.
    const QSize hint = w.combo->sizeHint();
    w.combo->SetItems({QString(500, 'W'), "m"});
    w.combo->SelectItem(0);
    ShowActive(w.window);
    EXPECT_EQ(w.combo->sizeHint(), hint) << "a long item does not widen the box";
    EXPECT_EQ(w.combo->minimumSizeHint(), hint);
    EXPECT_GE(hint.height(), w.combo->fontMetrics().height());
    // Searches the children instead of calling view(), because QComboBox::view() would itself
    // create the list.
    EXPECT_TRUE(w.combo->findChildren<QAbstractItemView*>().isEmpty()) << "shown, not yet opened";
    w.combo->showPopup();
    EXPECT_EQ(w.combo->findChildren<QAbstractItemView*>().size(), 1);
    w.combo->hidePopup();
}

TEST(ComboBox, DropDownListDrawsItsItemsAtTheItemHeight) {
    ComboWindow w;
    ShowActive(w.window);
    w.combo->SetItemHeight(30);
    EXPECT_FALSE(w.combo->DropDownVisible());
    w.combo->showPopup();
    EXPECT_TRUE(w.combo->DropDownVisible());
    EXPECT_EQ(w.combo->view()->sizeHintForRow(0), 30);
    w.combo->hidePopup();
}

TEST(ComboBox, StateListsReplaceTheItems) {
    TQelComboBox combo;
    combo.addItems({"x"});
    combo.SetComboType(TQelComboBox::ctFullState);
    EXPECT_EQ(combo.count(), 50);
    EXPECT_EQ(combo.itemText(0), "AL - Alabama");
    EXPECT_EQ(combo.itemText(49), "WY - Wyoming");
    combo.SetComboType(TQelComboBox::ctAbbrevState);
    EXPECT_EQ(combo.itemText(1), "AK");
    combo.SetComboType(TQelComboBox::ctState);
    EXPECT_EQ(combo.itemText(31), "New York");
    combo.SetComboType(TQelComboBox::ctNormal);
    // Going back to ctNormal empties the list; the "x" from before the state lists does not
    // return.
    EXPECT_EQ(combo.count(), 0);
}

TEST(ComboBox, SelectedItemIsDrawnInColorFocused) {
    TQelComboBox combo;
    combo.addItems({"a\tb"});
    combo.ColorFocused()->SetBackground(0x0000FF);  // red, as 0x00BBGGRR
    QImage image(40, 13, QImage::Format_RGB32);
    // Declared after the image, so the painter is destroyed, and its painting ended, while the
    // image still exists.
    QPainter painter(&image);
    combo.DrawItem(painter, 0, image.rect(), TQelComboBox::odSelected, combo.palette());
    // The top right corner lies away from the text, so it shows the background alone.
    EXPECT_EQ(image.pixelColor(39, 0), QColor(Qt::red));
    combo.DrawItem(painter, 0, image.rect(), 0, combo.palette());
    EXPECT_EQ(image.pixelColor(39, 0), combo.palette().color(QPalette::Base));
    // No item has the index -1, so a 0 afterwards proves that the handler ran and was given the
    // right item.
    int drawn = -1;
    combo.SetOnDrawText(
        [&](TQelComboBox&, QPainter&, int index, const QRect&, TQelComboBox::TOwnerDrawState) { drawn = index; });
    combo.DrawItem(painter, 0, image.rect(), 0, combo.palette());
    EXPECT_EQ(drawn, 0);
}

}  // namespace
}  // namespace sw
