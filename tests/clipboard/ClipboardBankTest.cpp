// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom clipboard in the main window: the Ctrl and Ctrl+Shift chords
// through real key events on the input line, New Entry, Delete, Insert
// Value, the context menu's rules, and the entries in the settings file.
#include "app/evaluation/Evaluation.h"
#include "app/window/MainWindow.h"
#include "controls/Edit.h"
#include "controls/ListBox.h"

#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace sw {
namespace {

// Drives the main window's numbered clipboard list with synthetic key events and triggered menu
// actions, then compares the list, the input line and the saved settings with what is expected.
// Each test starts the window on a settings text of its own through StartWith, because the entries
// are loaded from there. SelectInput then sets up the text and selection that a chord or action
// works on. An entry is three digits of number followed directly by its value, so Item1=0427 is
// number 042 with the value 7.
const char* const kTwoEntries =
    "[MainFormControls]\nlbxClipBrd.Visible=True\npmoBank.Checked=True\n"
    "[MainFormControls.lbxClipBrd.Items]\nCount=2\nItem0=0005\nItem1=0427\n";

class ClipboardBankTest : public test::TWindowTest {
protected:
    // Looked up on each call instead of kept, so a test that stops and restarts the window gets
    // the new window's list.
    TQelListBox* List() const { return Find<TQelListBox>("lbxClipBrd"); }

    // Starts the window on `settings` with the input line focused.
    void StartWith(const char* settings) {
        // The settings must be on disk before Start, which brings up the window that loads them.
        FDir.WriteSettings(settings);
        Start();
        // Focus takes effect only in an active window, so the wait has to come before setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
        Input()->setFocus();
    }

    // One key as a keyboard delivers it to the focused input line.
    void Key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false) {
        // sendEvent delivers synchronously and does not take ownership, so the event can live on
        // the stack and its effect can be checked as soon as Key returns.
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(Input(), &event);
    }

    // Holds the modifiers, types the digits and releases the modifiers.
    void Chord(Qt::KeyboardModifiers modifiers, const std::vector<Qt::Key>& digits) {
        Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        if (modifiers & Qt::ShiftModifier) Key(QEvent::KeyPress, Qt::Key_Shift, modifiers);
        for (const Qt::Key digit : digits) {
            Key(QEvent::KeyPress, digit, modifiers);
            // Each digit goes up before the next goes down, so a repeated digit such as 9, 9, 9
            // counts as three separate presses.
            Key(QEvent::KeyRelease, digit, modifiers);
        }
        // Shift goes up while Ctrl is still held, so its release reports Ctrl alone. The release
        // of Ctrl comes last and reports no modifier; after fewer than three digits it is the
        // final event that can end the number.
        if (modifiers & Qt::ShiftModifier) Key(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
        Key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    }

    // setText drops the selection and moves the caret to the end, so the selection is set after
    // it. A length of 0 selects nothing and puts the caret at `start`.
    void SelectInput(const QString& text, int start, int length) {
        Input()->setText(text);
        Input()->setSelection(start, length);
    }
};

TEST_F(ClipboardBankTest, CtrlAndThreeDigitsInsertTheEntryAtTheCaret) {
    StartWith(kTwoEntries);
    SelectInput("1+", 2, 0);
    Chord(Qt::ControlModifier, {Qt::Key_0, Qt::Key_4, Qt::Key_2});
    EXPECT_EQ(Input()->text(), "1+7");
    SelectInput("1+x", 2, 1);
    // Two digits are enough: 4, 2 is read as 042, the same entry that 0, 4, 2 named above.
    Chord(Qt::ControlModifier, {Qt::Key_4, Qt::Key_2});
    EXPECT_EQ(Input()->text(), "1+7") << "the selection is replaced";
    Chord(Qt::ControlModifier, {Qt::Key_4, Qt::Key_3});
    EXPECT_EQ(Input()->text(), "1+7") << "no entry 043";
    EXPECT_TRUE(Input()->hasFocus());
    // Asking for number 043, which has no entry, is silent as well as without effect.
    EXPECT_EQ(FBeeps, 0);
}

// Entry 005 holds 1 and entry 055 holds 2, so the inserted value tells how many times the held 5
// was counted.
TEST_F(ClipboardBankTest, AHeldDigitCountsOnce) {
    StartWith("[MainFormControls.lbxClipBrd.Items]\nCount=2\nItem0=0051\nItem1=0552\n");
    SelectInput("", 0, 0);
    Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    Key(QEvent::KeyPress, Qt::Key_5, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) {
        // A repeat arrives as a release and a press, both flagged as auto-repeat. Only the
        // unflagged release after the loop means that the key has gone up.
        Key(QEvent::KeyRelease, Qt::Key_5, Qt::ControlModifier, true);
        Key(QEvent::KeyPress, Qt::Key_5, Qt::ControlModifier, true);
    }
    Key(QEvent::KeyRelease, Qt::Key_5, Qt::ControlModifier);
    Key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(Input()->text(), "1") << "entry 005, not 055";
}

TEST_F(ClipboardBankTest, CtrlShiftAndDigitsStoreTheSelectionReplacingAnEntry) {
    StartWith(kTwoEntries);
    SelectInput("12*3", 0, 2);
    // The selection is "12", so entry 042 changes from 0427 to 04212 and the count stays at two.
    Chord(Qt::ControlModifier | Qt::ShiftModifier, {Qt::Key_4, Qt::Key_2});
    EXPECT_EQ(List()->Items(), (QStringList{"0005", "04212"}));
    SelectInput("12*3", 3, 1);
    Chord(Qt::ControlModifier | Qt::ShiftModifier, {Qt::Key_7});
    // Number 007 with the value 3 goes between 000 and 042: the list is kept in order of number,
    // not of arrival.
    EXPECT_EQ(List()->Items(), (QStringList{"0005", "0073", "04212"}));
    EXPECT_EQ(List()->ItemIndex(), 1) << "the new entry is current";
    EXPECT_EQ(Input()->text(), "12*3");
    SelectInput("9", 1, 0);
    Chord(Qt::ControlModifier | Qt::ShiftModifier, {Qt::Key_8});
    EXPECT_EQ(List()->Count(), 3) << "nothing selected, nothing stored";
}

TEST_F(ClipboardBankTest, NewEntryTakesTheLowestFreeNumber) {
    StartWith("[MainFormControls.lbxClipBrd.Items]\nCount=3\nItem0=0001\nItem1=0012\nItem2=0034\n");
    SelectInput("2+2", 0, 3);
    // Run again after each change of the selection and before the action's enabled state is
    // checked.
    FWindow->pumMainPopup(List());
    EXPECT_TRUE(Item("pmoCBAdd")->isEnabled());
    Item("pmoCBAdd")->trigger();
    // Numbers 000, 001 and 003 are taken, so the new entry gets 002 and lands at index 2.
    EXPECT_EQ(List()->Items(), (QStringList{"0001", "0012", "0022+2", "0034"}));
    EXPECT_EQ(List()->ItemIndex(), 2);
    SelectInput("2+2", 3, 0);
    FWindow->pumMainPopup(List());
    EXPECT_FALSE(Item("pmoCBAdd")->isEnabled()) << "nothing selected";
    Item("pmoCBAdd")->trigger();
    EXPECT_EQ(List()->Count(), 4);
}

TEST_F(ClipboardBankTest, TheFirstNewEntryIsSelected) {
    StartWith("");
    SelectInput("41", 0, 2);
    Item("pmoCBAdd")->trigger();
    // An empty list starts numbering at 000, so the value 41 is stored as 00041.
    EXPECT_EQ(List()->Items(), QStringList{"00041"});
    EXPECT_TRUE(List()->Selected(0));
}

TEST_F(ClipboardBankTest, AFullClipboardTakesNoNewEntryAndEmptiesAtOnce) {
    QByteArray settings = "[MainFormControls.lbxClipBrd.Items]\nCount=1000\n";
    for (int i = 0; i < 1000; ++i)
        settings += "Item" + QByteArray::number(i) + "=" + QByteArray::number(1000 + i).mid(1) + "1\n";
    StartWith(settings.constData());
    ASSERT_EQ(List()->Count(), 1000);
    SelectInput("5", 0, 1);
    Item("pmoCBAdd")->trigger();
    EXPECT_EQ(List()->Count(), 1000);
    // The input line still has "5" selected, so 9991 becomes 9995. A full list refuses new numbers
    // but still lets an existing one be overwritten.
    Chord(Qt::ControlModifier | Qt::ShiftModifier, {Qt::Key_9, Qt::Key_9, Qt::Key_9});
    EXPECT_EQ(List()->ItemText(999), "9995") << "storing replaces";
    List()->selectAll();
    Item("pmoCBDelete")->trigger();
    EXPECT_EQ(List()->Count(), 0);
    EXPECT_EQ(List()->HorizontalExtent(), 0);
}

TEST_F(ClipboardBankTest, AValueTooLongForTheSettingsFileIsRefused) {
    StartWith("");
    const QString longValue(3000, u'7');
    SelectInput(longValue, 0, int(longValue.size()));
    Item("pmoCBAdd")->trigger();
    EXPECT_EQ(List()->Count(), 0);
    // The refusal is audible, unlike a chord for a number without an entry.
    EXPECT_EQ(FBeeps, 1);
}

TEST_F(ClipboardBankTest, DeletingTheLastEntriesLeavesTheNewLastCurrentAndSelected) {
    StartWith("[MainFormControls.lbxClipBrd.Items]\nCount=4\nItem0=0001\nItem1=0012\nItem2=0023\nItem3=0034\n");
    // The first entry is selected when the window shows; without this it would be deleted along
    // with the last two.
    List()->clearSelection();
    List()->SetSelected(2, true);
    List()->SetSelected(3, true);
    Item("pmoCBDelete")->trigger();
    EXPECT_EQ(List()->Items(), (QStringList{"0001", "0012"}));
    EXPECT_EQ(List()->ItemIndex(), 1);
    EXPECT_TRUE(List()->Selected(1));
    // The Delete key in the list does the same; the last entries gone, the
    // input line takes the focus.
    List()->setFocus();
    // Index 1 is still selected from the deletion above, so adding index 0 covers both remaining
    // entries and the key empties the list.
    List()->SetSelected(0, true);
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(List()->Count(), 0);
    EXPECT_TRUE(Input()->hasFocus());
}

TEST_F(ClipboardBankTest, InsertValueAndDoubleClickReplaceTheInputsSelection) {
    StartWith(kTwoEntries);
    SelectInput("3*x", 2, 1);
    List()->SetItemIndex(1);
    FWindow->pumMainPopup(List());
    ASSERT_TRUE(Item("pmoCBPaste")->isEnabled());
    Item("pmoCBPaste")->trigger();
    EXPECT_EQ(Input()->text(), "3*7");
    EXPECT_TRUE(Input()->hasFocus()) << "the focus stays";
    // visualItemRect is in viewport coordinates, so the double click is sent to the viewport and
    // not to the list itself.
    const QPoint first = List()->visualItemRect(List()->item(0)).center();
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, first);
    // Nothing is selected after the first insertion, so the 5 of entry 000 goes in at the caret,
    // behind the 7.
    EXPECT_EQ(Input()->text(), "3*75");
    // Ctrl+Enter in the list goes back to the input line.
    ASSERT_TRUE(List()->hasFocus());
    QTest::keyClick(List(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(Input()->hasFocus());
}

TEST_F(ClipboardBankTest, EntriesAreOperandsOfExpressions) {
    StartWith(kTwoEntries);
    SelectInput("c000+c042", 9, 0);
    QTest::keyClick(Input(), Qt::Key_Return);
    // c000 is 5 and c042 is 7, so the sum is 12.
    EXPECT_EQ(Feature<TEvaluation>().LastResult(), "12");
}

TEST_F(ClipboardBankTest, AHandEditedSectionIsSavedCleanAndAnEmptyListErasesIt) {
    StartWith(
        "[MainFormControls.lbxClipBrd.Items]\nCount=6\nItem0=0031\nItem1=abc\nItem2=0015\nItem3=0039\n"
        "Item4=002\t2\n");
    // "abc" has no number and is dropped. 0039 repeats number 003, where the earlier 0031 wins.
    // The tab in 002 becomes a space, the rest is sorted by number, and the missing Item5 adds
    // nothing despite Count=6.
    EXPECT_EQ(List()->Items(), (QStringList{"0015", "002 2", "0031"}));
    EXPECT_TRUE(List()->Selected(0)) << "the first entry is selected when the window shows";
    Stop();
    const QString saved = QString::fromUtf8(FDir.ReadSettings());
    EXPECT_TRUE(saved.contains("[MainFormControls.lbxClipBrd.Items]\nCount=3\nItem0=0015\nItem1=002 2\nItem2=0031\n"))
        << saved.toStdString();
    // Plain Start, not StartWith, so the window loads the file it has just saved.
    Start();
    for (int i = 0; i < List()->Count(); ++i) List()->SetSelected(i, true);
    Item("pmoCBDelete")->trigger();
    Stop();
    // An empty list removes the whole section instead of leaving one with Count=0.
    EXPECT_FALSE(QString::fromUtf8(FDir.ReadSettings()).contains("lbxClipBrd.Items"));
}

}  // namespace
}  // namespace sw
