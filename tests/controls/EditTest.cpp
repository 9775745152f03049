// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Beep.h"
#include "controls/Edit.h"
#include "controls/ErrorReport.h"
#include "controls/Label.h"
#include "controls/StoredProperty.h"

#include "ActiveWindow.h"
#include "ReportSwap.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMetaEnum>
#include <QPalette>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sw {
namespace {

// Drives real edit fields with simulated keys and focus changes, then checks the text, focus,
// colours, labels, beeps, messages and the order of events. The fixture shows three fields with
// the first one focused, and replaces sounding and reporting with a counter and a list. A key that
// does not move the focus passes OnKeyDown, then the character filter, then KeyPress, before the
// text changes and OnChange follows. Leaving a field validates it and raises OnInvalidValue or
// OnExitValid ahead of OnExit. Some results arrive through posted events, so those tests process
// events before they look. The property tests at the end use fields without the fixture.
const QString kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const QString kInputChars = "*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

// Three fields in a window, in tab order; beeps and message boxes are counted
// instead of sounded and shown.
class EditWindow : public ::testing::Test {
protected:
    // The order of the loop is the tab order, because Qt appends a newly parented widget to the
    // end of the window's focus chain. The tests on Enter, Tab and the arrows rely on first,
    // second, third.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (TQelEdit* edit : {&first, &second, &third}) {
            edit->setParent(&window);
            layout->addWidget(edit);
        }
        first.setObjectName("first");
        second.setObjectName("second");
        third.setObjectName("third");
        ShowActive(window);
        first.setFocus();
        // A fatal failure here keeps the test body from running, where a missing focus would
        // otherwise show up as misleading failures in keys and colours.
        ASSERT_TRUE(first.hasFocus());
    }

    // Declared ahead of the fields so that it is destroyed after them. Each field leaves its
    // parent as it goes; in the other order the window would try to delete children that were
    // never allocated on the heap.
    QWidget window;
    TQelEdit first;
    TQelEdit second;
    TQelEdit third;
    int beeps = 0;
    std::vector<QString> reports;
    // Declared last, so the list and counter that its callbacks write to are built before it and
    // outlive it.
    test::TReportSwap reportSwap{[this](const QString& message) { reports.push_back(message); },
                                 [this](TBeep) { ++beeps; }};
};

// Qt Test presses Shift, Ctrl and Alt themselves around a key, as a keyboard
// does; the tests that look at one key leave them out.
bool IsModifierKey(int key) { return key == 16 || key == 17 || key == 18; }

// Names the active colour group outright, so the result does not shift when the window itself
// becomes inactive.
QColor BackgroundOf(const QWidget& widget) { return widget.palette().color(QPalette::Active, QPalette::Base); }
QColor FontColorOf(const QWidget& widget) { return widget.palette().color(QPalette::Active, QPalette::Text); }

// ---- capacity and paste ----

// Ctrl+V and Shift+Insert paste through the bounded clipboard read; a field
// with a MaxLength refuses a paste or a key beyond it whole, with one beep
// and OnTextRefused each.
TEST_F(EditWindow, PasteAndTypingBeyondTheCapacityAreRefusedWhole) {
    int refused = 0;
    QObject::connect(&first, &TQelCustomEdit::OnTextRefused, [&] { ++refused; });
    first.SetMaxLength(5);
    EXPECT_EQ(first.Capacity(), 5);
    // Two pastes of "12" give four characters. A third would make six against a limit of five, and
    // is refused outright instead of being cut down to "12121".
    QGuiApplication::clipboard()->setText("12");
    QTest::keyClick(&first, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&first, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(first.text(), "1212");
    QTest::keyClick(&first, Qt::Key_V, Qt::ControlModifier);
    // Lets anything posted by the refused paste run before the text is checked.
    QApplication::processEvents();
    EXPECT_EQ(first.text(), "1212") << "one character too many: nothing of the paste goes in";
    // The "3" brings the text to five characters and is taken; the "4" is the second refusal,
    // after the paste.
    QTest::keyClicks(&first, "34");
    QApplication::processEvents();
    EXPECT_EQ(first.text(), "12123");
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(beeps, 2);
    // A MaxLength of 0 means no limit of the field's own, and Capacity then falls back to
    // kCapacity, so code that needs a real bound should ask for Capacity.
    first.SetMaxLength(0);
    EXPECT_EQ(first.Capacity(), TQelCustomEdit::kCapacity);
    EXPECT_EQ(first.MaxLength(), 0);
}

// ---- character filter ----

TEST_F(EditWindow, CustomFieldRefusesCharactersOutsideAllowedCharsWithABeep) {
    first.SetValueType(vtCustom);
    first.SetAllowedChars(kLetters);
    std::vector<QChar> pressed;
    // The filter runs before KeyPress, so a handler sees 'a' and 'b' but is never offered the
    // refused '1'.
    QObject::connect(&first, &TQelCustomEdit::KeyPress, [&](QChar& key) { pressed.push_back(key); });
    QTest::keyClicks(&first, "a1b");
    EXPECT_EQ(first.text(), "ab");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(pressed, (std::vector<QChar>{u'a', u'b'}));
}

// The filter looks at the typed character, and Ctrl+V types code 22, which passes. The pasted text
// itself is not filtered, so a '1' can stand in a field limited to letters, and validation must
// not assume otherwise.
TEST_F(EditWindow, CustomFieldStillPastesAnyTextAndTakesBackspace) {
    first.SetValueType(vtCustom);
    first.SetAllowedChars(kLetters);
    QApplication::clipboard()->setText("a1b");
    QTest::keyClick(&first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first.text(), "a1b");
    QTest::keyClick(&first, Qt::Key_Backspace);
    EXPECT_EQ(first.text(), "a1");
    EXPECT_EQ(beeps, 0);
}

// An empty AllowedChars blocks ordinary characters in a custom field instead of lifting the
// filter: four keys, four beeps. SetText is not filtered, which is how "xy" gets in.
TEST_F(EditWindow, CustomFieldWithNoAllowedCharsTakesOnlyEditingKeys) {
    first.SetValueType(vtCustom);
    first.SetText("xy");
    // Puts the caret at the end explicitly, so that Backspace has the 'y' to remove wherever
    // SetText leaves the caret.
    first.setCursorPosition(2);
    QTest::keyClicks(&first, "a 1.");
    EXPECT_EQ(first.text(), "xy");
    EXPECT_EQ(beeps, 4);
    QTest::keyClick(&first, Qt::Key_Backspace);
    EXPECT_EQ(first.text(), "x");
    EXPECT_EQ(beeps, 4);
}

// Of the characters typed, just the '2' is in AllowedChars, yet none beeps: a text field ignores
// the set.
TEST_F(EditWindow, TextFieldTakesEveryCharacterWhateverAllowedCharsHolds) {
    first.SetValueType(vtText);
    first.SetAllowedChars("0123456789");
    QTest::keyClicks(&first, "(x^ 2%).");
    EXPECT_EQ(first.text(), "(x^ 2%).");
    EXPECT_EQ(beeps, 0);
}

// The handler gets the character by reference. What it leaves there is what is typed, and a null
// QChar drops the key, so "axb" becomes "Ab".
TEST_F(EditWindow, KeyPressHandlerCanChangeOrDropTheCharacter) {
    QObject::connect(&first, &TQelCustomEdit::KeyPress, [](QChar& key) {
        if (key == u'a')
            key = u'A';
        else if (key == u'x')
            key = QChar();
    });
    QTest::keyClicks(&first, "axb");
    EXPECT_EQ(first.text(), "Ab");
}

// ---- Enter, Escape and line feed ----

TEST_F(EditWindow, EnterWithoutEnterAsTabReachesKeyDownAndTypesNothing) {
    first.SetEnterAsTab(false);
    first.SetText("2+3");
    std::vector<int> keys;
    first.OnKeyDown().Add(nullptr, [&](int& key, ShiftState) { keys.push_back(key); });
    QTest::keyClick(&first, Qt::Key_Return);
    // Handlers receive the virtual-key code 13, not Qt's own constant for the Return key.
    EXPECT_EQ(keys, std::vector<int>{13});
    EXPECT_EQ(first.text(), "2+3");
    EXPECT_TRUE(first.hasFocus());
    EXPECT_EQ(beeps, 0);
}

// Both keys become the null character before filtering, and a custom field does not permit that
// one. Hence a beep for each and no KeyPress, where a text field stays silent.
TEST_F(EditWindow, FilteringFieldBeepsForEnterAndEscapeItDoesNotConsume) {
    first.SetValueType(vtCustom);
    first.SetAllowedChars(kLetters);
    first.SetEnterAsTab(false);
    int keyPresses = 0;
    QObject::connect(&first, &TQelCustomEdit::KeyPress, [&](QChar&) { ++keyPresses; });
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
    QTest::keyClick(&first, Qt::Key_Escape);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(keyPresses, 0);
    EXPECT_TRUE(first.text().isEmpty());
}

// ---- EnterAsTab and CheckTabStop ----

TEST_F(EditWindow, EnterMovesTheFocusForwardAndShiftEnterBackward) {
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_TRUE(second.hasFocus());
    QTest::keyClick(&second, Qt::Key_Return);
    EXPECT_TRUE(third.hasFocus());
    QTest::keyClick(&third, Qt::Key_Return);
    EXPECT_TRUE(first.hasFocus()) << "the search wraps round";
    // The search wraps in this direction as well: backward from the first field is the last.
    QTest::keyClick(&first, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(third.hasFocus());
}

TEST_F(EditWindow, CtrlEnterIsNotHandledAndReachesKeyDown) {
    // Records the shift state beside the key, since the point is that Ctrl arrives with the 13 and
    // the focus search is skipped.
    std::vector<std::pair<int, ShiftState>> keys;
    first.OnKeyDown().Add(nullptr, [&](int& key, ShiftState shift) { keys.emplace_back(key, shift); });
    QTest::keyClick(&first, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(first.hasFocus());
    EXPECT_EQ(keys, (std::vector<std::pair<int, ShiftState>>{{17, ssCtrl}, {13, ssCtrl}}))
        << "the Ctrl key itself comes first, as on the platform";
}

// A field with ClickFocus can take the focus but is not reached by Tab. By default Enter passes
// over it; with CheckTabStop off, being able to take the focus is enough.
TEST_F(EditWindow, EnterSkipsControlsThatAreNoTabStopsOnlyWithCheckTabStop) {
    second.setFocusPolicy(Qt::ClickFocus);
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_TRUE(third.hasFocus());
    first.setFocus();
    first.SetCheckTabStop(false);
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_TRUE(second.hasFocus());
}

// Covers both directions: forward past the disabled field, then backward from the third past the
// hidden one.
TEST_F(EditWindow, EnterSkipsDisabledAndHiddenControls) {
    second.setEnabled(false);
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_TRUE(third.hasFocus());
    second.setEnabled(true);
    second.hide();
    QTest::keyClick(&third, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(first.hasFocus());
}

// Neither neighbour qualifies, one disabled and one without a focus policy, so the search comes
// full circle and must end without clearing the focus.
TEST_F(EditWindow, FocusStaysWhenNoOtherControlQualifies) {
    second.setEnabled(false);
    third.setFocusPolicy(Qt::NoFocus);
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_TRUE(first.hasFocus());
}

// ---- ArrowsHandling ----

TEST_F(EditWindow, ArrowsAsTabsMoveTheFocus) {
    // Starts in the middle field, which has a neighbour on both sides, so neither arrow depends on
    // wrapping.
    second.setFocus();
    QTest::keyClick(&second, Qt::Key_Down);
    EXPECT_TRUE(third.hasFocus());
    QTest::keyClick(&third, Qt::Key_Up);
    EXPECT_TRUE(second.hasFocus());
    QTest::keyClick(&second, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(second.hasFocus()) << "a modifier leaves the arrow to the platform";
}

// Qt gives shortcuts a key before the focused widget unless that widget claims it first. Under
// ahNone the action fires and OnKeyDown sees nothing; under ahVKeys the field receives 40 and the
// action stays quiet.
TEST_F(EditWindow, ArrowsReachKeyDownAndShortcutsAsTheHandlingSays) {
    const struct {
        TArrowsHandling handling;
        bool shortcutFires;
    } cases[] = {{ahNone, true}, {ahVKeys, false}};
    for (const auto& row : cases) {
        QAction action(&window);
        action.setShortcut(Qt::Key_Down);
        window.addAction(&action);
        int fired = 0;
        QObject::connect(&action, &QAction::triggered, [&] { ++fired; });
        std::vector<int> keys;
        const auto connection = first.OnKeyDown().Add(nullptr, [&](int& key, ShiftState) { keys.push_back(key); });
        first.SetArrowsHandling(row.handling);
        QTest::keyClick(&first, Qt::Key_Down);
        EXPECT_TRUE(first.hasFocus()) << row.handling;
        EXPECT_EQ(fired, row.shortcutFires ? 1 : 0) << row.handling;
        EXPECT_EQ(keys, row.shortcutFires ? std::vector<int>{} : std::vector<int>{40}) << row.handling;
        // The handler refers to this pass's local list, so it has to go before the list does, or
        // the next key would write to a dead object.
        first.OnKeyDown().Remove(connection);
        window.removeAction(&action);
    }
}

// With no shortcut competing for them, the arrows do reach OnKeyDown under ahNone, and still do
// not move the focus.
TEST_F(EditWindow, ArrowsWithoutHandlingReachKeyDownUnchanged) {
    first.SetArrowsHandling(ahNone);
    std::vector<int> keys;
    first.OnKeyDown().Add(nullptr, [&](int& key, ShiftState) { keys.push_back(key); });
    QTest::keyClick(&first, Qt::Key_Up);
    QTest::keyClick(&first, Qt::Key_Down);
    EXPECT_EQ(keys, (std::vector<int>{38, 40}));
    EXPECT_TRUE(first.hasFocus());
}

// ---- AutoExit ----

TEST_F(EditWindow, AutoExitLeavesAfterTheChangeThatFillsTheField) {
    first.SetAutoExit(true);
    first.SetMaxLength(5);
    std::vector<std::string> events;
    // Notes the focus at the moment of the change. The last entry, "abcde focused", proves that
    // the text changes and OnChange runs before the field is left.
    QObject::connect(&first, &TQelCustomEdit::OnChange,
                     [&] { events.push_back(first.text().toStdString() + (first.hasFocus() ? " focused" : " left")); });
    QTest::keyClicks(&first, "abcd");
    EXPECT_TRUE(first.hasFocus());
    QTest::keyClick(&first, Qt::Key_E);
    EXPECT_TRUE(second.hasFocus());
    EXPECT_EQ(events,
              (std::vector<std::string>{"a focused", "ab focused", "abc focused", "abcd focused", "abcde focused"}));
}

// The replaced selection has to be taken off before counting: four characters less four selected
// plus one leaves 1, well short of 5. Counting 4 + 1 would wrongly leave the field.
TEST_F(EditWindow, AutoExitStaysWhenTheTextStaysShort) {
    first.SetAutoExit(true);
    first.SetMaxLength(5);
    QTest::keyClicks(&first, "abcd");
    first.selectAll();
    QTest::keyClick(&first, Qt::Key_X);
    EXPECT_EQ(first.text(), "x");
    EXPECT_TRUE(first.hasFocus());
}

// Each half lacks one condition: first a full field without AutoExit, then AutoExit without a
// limit. A MaxLength of 0 must not be read as a length that is already reached.
TEST_F(EditWindow, AutoExitIsOffByDefaultAndNeedsALimit) {
    first.SetMaxLength(3);
    QTest::keyClicks(&first, "abc");
    EXPECT_TRUE(first.hasFocus());
    first.clear();
    first.SetAutoExit(true);
    first.SetMaxLength(0);
    QTest::keyClicks(&first, "abcdefgh");
    EXPECT_TRUE(first.hasFocus());
    EXPECT_EQ(first.MaxLength(), 0);
}

// ---- focus colours ----

TEST_F(EditWindow, FocusedFieldShowsColorFocusedAndTheOthersTheirOwnColours) {
    // This is ColorFocused's default background. It travels with the focus: after Tab the second
    // field shows it and the first is back to its own colours.
    const QColor aqua(0, 255, 255);
    EXPECT_EQ(BackgroundOf(first), aqua);
    EXPECT_EQ(FontColorOf(first), ColorToQColor(clWindowText));
    EXPECT_EQ(BackgroundOf(second), ColorToQColor(clWindow));
    QTest::keyClick(&first, Qt::Key_Tab);
    ASSERT_TRUE(second.hasFocus());
    EXPECT_EQ(BackgroundOf(second), aqua);
    EXPECT_EQ(BackgroundOf(first), ColorToQColor(clWindow));
    EXPECT_EQ(FontColorOf(first), ColorToQColor(clWindowText));
}

TEST_F(EditWindow, ColorFocusedChangesShowAtOnceWhileFocused) {
    first.ColorFocused()->SetBackground(clLime);
    first.ColorFocused()->SetFont(clRed);
    EXPECT_EQ(BackgroundOf(first), QColor(0, 255, 0));
    EXPECT_EQ(FontColorOf(first), QColor(255, 0, 0));
    // The second field has no focus, so it stores the new colour and goes on showing its own
    // background.
    second.ColorFocused()->SetBackground(clLime);
    EXPECT_EQ(BackgroundOf(second), ColorToQColor(clWindow));
}

// ColorFont belongs to the unfocused state. Lime set on the focused field is kept but not shown
// until the focus leaves, and the red of the second gives way once that field is entered.
TEST_F(EditWindow, ColorFontShowsAtOnceOnlyWhileUnfocused) {
    second.SetColorFont(clRed);
    EXPECT_EQ(FontColorOf(second), QColor(255, 0, 0));
    first.SetColorFont(clLime);
    EXPECT_EQ(FontColorOf(first), ColorToQColor(clWindowText));
    second.setFocus();
    EXPECT_EQ(FontColorOf(first), QColor(0, 255, 0));
    EXPECT_EQ(FontColorOf(second), ColorToQColor(clWindowText));
}

// A colour set under the focused background is stored, not lost: the red appears as soon as clNone
// takes the covering background away.
TEST_F(EditWindow, ColorShowsAtOnceUnlessTheFocusedBackgroundCoversIt) {
    second.SetColor(clLime);
    EXPECT_EQ(BackgroundOf(second), QColor(0, 255, 0));
    first.SetColor(clRed);
    EXPECT_EQ(BackgroundOf(first), QColor(0, 255, 255));
    first.ColorFocused()->SetBackground(clNone);
    EXPECT_EQ(BackgroundOf(first), QColor(255, 0, 0)) << "no focused background leaves the field's own";
}

// A palette assigned from outside would wipe out the aqua, so the field has to apply its focus
// colours again. Color and ColorFont must remain the symbolic system colours and not turn into
// fixed ones.
TEST_F(EditWindow, WindowsNewPaletteKeepsTheFocusedColours) {
    // What the main window does after a font change.
    first.setPalette(QApplication::palette(&first));
    EXPECT_EQ(BackgroundOf(first), QColor(0, 255, 255));
    EXPECT_EQ(first.ColorFont(), clWindowText);
    EXPECT_EQ(first.Color(), clWindow);
}

TEST_F(EditWindow, FontColourSetFromOutsideBecomesColorFont) {
    // Starts from a copy of the current palette so that the text colour is the one difference the
    // field can notice.
    QPalette palette = first.palette();
    palette.setColor(QPalette::Text, QColor(255, 0, 0));
    first.setPalette(palette);
    EXPECT_EQ(first.ColorFont(), clRed);
    EXPECT_EQ(FontColorOf(first), ColorToQColor(clWindowText)) << "the focused font colour is painted again";
    second.setFocus();
    EXPECT_EQ(FontColorOf(first), QColor(255, 0, 0));
}

// The field changes its own palette whenever the focus comes or goes. If it took those changes for
// outside ones, the aqua would end up as its own Color after a single visit.
TEST_F(EditWindow, OwnColourChangesAreNotTakenForOutsideOnes) {
    second.setFocus();
    first.setFocus();
    second.setFocus();
    EXPECT_EQ(first.ColorFont(), clWindowText);
    EXPECT_EQ(first.Color(), clWindow);
    EXPECT_EQ(first.ColorFocused()->Background(), clAqua);
}

// Another active window takes the Qt focus away, but this field remains the one its window will
// return to. Focused() tells of that state, which is why it is asked here in place of hasFocus().
TEST_F(EditWindow, FocusColoursStayWhileAPopupOrAnotherWindowHasTheFocus) {
    QWidget other;
    ShowActive(other);
    EXPECT_TRUE(first.Focused());
    EXPECT_EQ(BackgroundOf(first), QColor(0, 255, 255));
    ShowActive(window);
    EXPECT_TRUE(first.hasFocus());
}

// ---- validation and InvalidValue ----

TEST_F(EditWindow, ExitReportsTheMessageToTheEventBeforeOnExit) {
    first.SetValueType(vtInteger);
    std::vector<std::string> events;
    // LastError is already set when the event is raised, so a handler can read the message from
    // the field.
    QObject::connect(&first, &TQelCustomEdit::OnInvalidValue,
                     [&] { events.push_back("invalid " + first.LastError().toStdString()); });
    // OnExitValid stands in for OnInvalidValue when the text is good; an invalid exit does not
    // raise it, though OnExit follows either way.
    QObject::connect(&first, &TQelCustomEdit::OnExitValid, [&] { events.push_back("exit valid"); });
    QObject::connect(&first, &TQelCustomEdit::OnExit, [&] { events.push_back("exit"); });
    second.setFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"invalid A value must be entered", "exit"}));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(second.hasFocus()) << "the event takes the report; the focus goes on";

    events.clear();
    first.setFocus();
    QTest::keyClicks(&first, "12");
    second.setFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"exit valid", "exit"}));
    // A valid exit clears the error of the earlier one and puts the typed 12 into Value as a
    // number.
    EXPECT_TRUE(first.LastError().isEmpty());
    EXPECT_EQ(first.Value(), QVariant(12));
}

// With nothing connected to OnInvalidValue the field reports for itself, but later: bringing the
// focus back in the middle of a focus change would fight with the change still under way. Code
// that leaves a field must therefore process events before it trusts where the focus is.
TEST_F(EditWindow, ExitWithoutTheEventShowsAMessageAndTakesTheFocusBack) {
    first.SetValueType(vtInteger);
    int exitValid = 0;
    QObject::connect(&first, &TQelCustomEdit::OnExitValid, [&] { ++exitValid; });
    QTest::keyClick(&first, Qt::Key_Tab);
    EXPECT_TRUE(reports.empty()) << "the message waits until the focus change is over";
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, std::vector<QString>{"A value must be entered"});
    EXPECT_TRUE(first.hasFocus());
    EXPECT_EQ(exitValid, 0);

    QTest::keyClicks(&first, "7");
    QTest::keyClick(&first, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // Still the one report from the first exit: the valid 7 adds none and lets the focus move on.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(exitValid, 1);
    EXPECT_TRUE(second.hasFocus());
}

// Unlike an exit, SetText reports before it returns, with no events processed in between. While
// loading, the report is withheld and the value is instead reset at the end: the third field goes
// from 5 to 0 and counts as null.
TEST_F(EditWindow, SettingTextValidatesAtOnceButNotWhileLoading) {
    second.SetValueType(vtInteger);
    second.SetText("5");
    EXPECT_TRUE(reports.empty());
    second.SetText("");
    EXPECT_EQ(reports, std::vector<QString>{"A value must be entered"});
    EXPECT_TRUE(second.hasFocus()) << "the field takes the focus back for the message";
    EXPECT_EQ(second.Value(), QVariant(5)) << "an invalid text keeps the previous value";

    reports.clear();
    third.SetValueType(vtInteger);
    third.SetText("5");
    third.SetLoading(true);
    third.SetText("");
    EXPECT_TRUE(reports.empty());
    third.SetLoading(false);
    EXPECT_EQ(third.Value(), QVariant(0)) << "loading ends with the value reset for the kind";
    EXPECT_TRUE(third.IsNull());
}

// A new field is already empty, so this is no change and nothing is checked. Tests that need a
// failing empty text therefore set another text first.
TEST_F(EditWindow, SettingTheSameTextDoesNotValidate) {
    second.SetValueType(vtInteger);
    second.SetText("");
    EXPECT_TRUE(reports.empty());
}

// A hidden field cannot take the focus, so it must report without trying to, and the focus stays
// where the user is.
TEST_F(EditWindow, HiddenFieldReportsWithoutTakingTheFocus) {
    third.hide();
    third.SetValueType(vtInteger);
    third.SetText("1");
    third.SetText("");
    EXPECT_EQ(reports, std::vector<QString>{"A value must be entered"});
    EXPECT_TRUE(first.hasFocus());
}

// Collects the messages and does not call the base method, so neither a report nor a return of the
// focus comes from it.
class RecordingEdit : public TQelEdit {
public:
    using TQelEdit::TQelEdit;
    void InvalidValue(const QString& message) override { messages.push_back(message); }
    std::vector<QString> messages;
};

TEST_F(EditWindow, InvalidValueIsAHookASubclassCanTakeOver) {
    RecordingEdit edit(&window);
    edit.SetValueType(vtDate);
    // A valid date text: the single message expected below comes from the empty text that follows.
    edit.SetText("today");
    edit.SetText("");
    EXPECT_EQ(edit.messages, std::vector<QString>{"A value must be entered"});
    EXPECT_TRUE(reports.empty());
}

// Tries both ways into validation for each kind, SetText and leaving the field. The "x" makes the
// empty text a real change.
TEST_F(EditWindow, TextAndCustomFieldsNeverFailValidation) {
    for (const TQelValueType type : {vtText, vtCustom}) {
        second.SetValueType(type);
        second.SetText("x");
        second.SetText("");
        second.setFocus();
        first.setFocus();
        EXPECT_TRUE(second.LastError().isEmpty()) << type;
    }
    EXPECT_TRUE(reports.empty());
}

// ---- accelerator labels ----

TEST_F(EditWindow, AttachedLabelShowsItsAcceleratorColourOnlyWhileTheFieldIsFocused) {
    TQelLabel label(&window);
    label.SetCaption("&Name");
    label.SetAccelColorChar(clRed);
    // The label's plain font colour. Showing the accelerator in it is what makes the accelerator
    // not stand out while the field is unfocused.
    const TColor fontColour = QColorToColor(label.palette().color(QPalette::Active, label.foregroundRole()));
    second.AttachLabel(label);
    EXPECT_EQ(label.AccelColorChar(), fontColour);
    second.setFocus();
    EXPECT_EQ(label.AccelColorChar(), clRed);
    // Starts at a colour that is not expected, so the check below also fails if the handler never
    // runs.
    TColor duringExitValid = clNone;
    QObject::connect(&second, &TQelCustomEdit::OnExitValid, [&] { duringExitValid = label.AccelColorChar(); });
    first.setFocus();
    EXPECT_EQ(label.AccelColorChar(), fontColour);
    EXPECT_EQ(duringExitValid, fontColour) << "labels are un-highlighted before OnExitValid";
    // Detaching hands the label its own accelerator colour back, although the field is unfocused
    // at that moment.
    second.DetachLabel(label);
    EXPECT_EQ(label.AccelColorChar(), clRed);
    second.setFocus();
    EXPECT_EQ(label.AccelColorChar(), clRed);
}

TEST_F(EditWindow, LabelFocusEditAttachesAndDetachesItself) {
    TQelLabel label(&window);
    label.SetCaption("&Name");
    label.SetAccelColorChar(clRed);
    const TColor fontColour = QColorToColor(label.palette().color(QPalette::Active, label.foregroundRole()));
    // Setting the label's FocusEdit does the attaching. Pointing it at another field also detaches
    // it from the old one, and null detaches it and restores the red.
    label.SetFocusEdit(&second);
    EXPECT_EQ(label.AccelColorChar(), fontColour);
    second.setFocus();
    EXPECT_EQ(label.AccelColorChar(), clRed);
    first.setFocus();
    label.SetFocusEdit(&first);
    EXPECT_EQ(label.AccelColorChar(), fontColour) << "attaching shows the label unhighlighted, even to a focused field";
    second.setFocus();
    EXPECT_EQ(label.AccelColorChar(), fontColour) << "the old field no longer highlights it";
    label.SetFocusEdit(nullptr);
    EXPECT_EQ(label.AccelColorChar(), clRed);
    EXPECT_EQ(label.FocusEdit(), nullptr);
}

TEST_F(EditWindow, DestroyedLabelsAreForgotten) {
    // Held by pointer so that the label can die before the field, which knows it in two ways: as
    // an attached label and as its LabelComponent.
    auto label = std::make_unique<TQelLabel>(&window);
    second.AttachLabel(*label);
    second.SetLabelComponent(label.get());
    label.reset();
    EXPECT_EQ(second.LabelComponent(), nullptr);
    // Entering and leaving are the moments when the field recolours its labels, so a pointer kept
    // to the dead one would be used here.
    second.setFocus();
    first.setFocus();
    EXPECT_TRUE(first.hasFocus());
}

// ---- the main window's input line ----

// edtInput: free text, no filter, Enter for the window, arrows for the window.
void ConfigureAsInputLine(TQelEdit& edit) {
    edit.SetValueType(vtText);
    // Has no effect on typing while the kind is vtText: the set lacks parentheses, '^', '%' and
    // the space, all of which the input line accepts. Changing the kind to vtCustom would start to
    // refuse them.
    edit.SetAllowedChars(kInputChars);
    edit.SetAllowNull(true);
    edit.SetEnterAsTab(false);
    edit.SetArrowsHandling(ahNone);
}

TEST_F(EditWindow, InputLineSwallowsEscapeEnterAndLineFeedWithoutABeep) {
    ConfigureAsInputLine(first);
    QTest::keyClicks(&first, "2+3");
    std::vector<int> keys;
    first.OnKeyDown().Add(nullptr, [&](int& key, ShiftState) {
        if (!IsModifierKey(key)) keys.push_back(key);
    });
    QTest::keyClick(&first, Qt::Key_Escape);
    QTest::keyClick(&first, Qt::Key_Return);
    QTest::keyClick(&first, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&first, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(&first, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(first.text(), "2+3");
    EXPECT_EQ(beeps, 0);
    // Both Enter keys arrive as 13. Ctrl+J arrives as the key 'J', although the character it types
    // is a line feed, which turns into the null character that a text field lets through silently.
    EXPECT_EQ(keys, (std::vector<int>{27, 13, 13, 'J', 13}));
    EXPECT_TRUE(first.hasFocus());
}

TEST_F(EditWindow, InputLineTypesEveryExpressionCharacter) {
    ConfigureAsInputLine(first);
    QTest::keyClicks(&first, "(5'km' + 2^3) % 4.5!");
    EXPECT_EQ(first.text(), "(5'km' + 2^3) % 4.5!");
    EXPECT_EQ(beeps, 0);
}

// The code names the key, not the character: 'a' and 'A' are both 65 and differ in the shift state
// alone. The keypad flag does change the code, so 5 is 53 on the main row and 101 on the pad.
TEST_F(EditWindow, InputLineDeliversVirtualKeysToKeyDownAndKeyUp) {
    ConfigureAsInputLine(first);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int virtualKey;
        ShiftState shift;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65, 0},
        {Qt::Key_A, Qt::ShiftModifier, 65, ssShift},
        {Qt::Key_5, Qt::NoModifier, 53, 0},
        {Qt::Key_5, Qt::KeypadModifier, 101, 0},
        {Qt::Key_Plus, Qt::KeypadModifier, 107, 0},
        {Qt::Key_Up, Qt::NoModifier, 38, 0},
        {Qt::Key_Down, Qt::NoModifier, 40, 0},
        {Qt::Key_F1, Qt::NoModifier, 112, 0},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, 67, ssCtrl | ssAlt},
        {Qt::Key_Return, Qt::NoModifier, 13, 0},
        {Qt::Key_Minus, Qt::NoModifier, 189, 0},
    };
    for (const auto& row : cases) {
        std::vector<std::pair<int, ShiftState>> downs;
        std::vector<std::pair<int, ShiftState>> ups;
        const auto down = first.OnKeyDown().Add(nullptr, [&](int& key, ShiftState shift) {
            if (!IsModifierKey(key)) downs.emplace_back(key, shift);
        });
        const auto up = first.OnKeyUp().Add(nullptr, [&](int& key, ShiftState shift) {
            if (!IsModifierKey(key)) ups.emplace_back(key, shift);
        });
        QTest::keyClick(&first, row.key, row.modifiers);
        // One click is one press and one release, so each list must hold a single entry with the
        // same key and shift state.
        const std::vector<std::pair<int, ShiftState>> expected{{row.virtualKey, row.shift}};
        EXPECT_EQ(downs, expected) << "key-down of virtual key " << row.virtualKey;
        EXPECT_EQ(ups, expected) << "key-up of virtual key " << row.virtualKey;
        // Both handlers refer to lists that end with this pass, and leaving them connected would
        // also count the next row's keys twice.
        first.OnKeyDown().Remove(down);
        first.OnKeyUp().Remove(up);
    }
}

TEST_F(EditWindow, AHeldKeyIsReleasedOnceAtTheEnd) {
    ConfigureAsInputLine(first);
    int downs = 0;
    int ups = 0;
    first.OnKeyDown().Add(nullptr, [&](int& key, ShiftState) { downs += key == '5'; });
    first.OnKeyUp().Add(nullptr, [&](int& key, ShiftState) { ups += key == '5'; });
    // As X11 delivers a held key: each repeated press comes with a release.
    QTest::sendKeyEvent(QTest::Press, &first, Qt::Key_5, '5', Qt::NoModifier);
    // The final true marks an event as auto-repeat. One real press and three repeats make four
    // key-downs and "5555", while the three releases between them must be held back, so that
    // OnKeyUp runs once, for the real release.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, "5", true);
        QApplication::sendEvent(&first, &release);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5", true);
        QApplication::sendEvent(&first, &repeat);
    }
    EXPECT_EQ(ups, 0);
    QTest::sendKeyEvent(QTest::Release, &first, Qt::Key_5, '5', Qt::NoModifier);
    EXPECT_EQ(downs, 4);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(first.text(), "5555");
}

// Handlers can set the key to 0 to consume it, and then neither the filter nor KeyPress sees a
// character. The code 'X' matches a typed lower-case 'x', because key codes carry no case.
// KeyPress runs twice, for 'a' and 'b'.
TEST_F(EditWindow, KeyConsumedByKeyDownIsNotTyped) {
    ConfigureAsInputLine(first);
    first.OnKeyDown().Add(nullptr, [](int& key, ShiftState) {
        if (key == 'X' || key == 13) key = 0;
    });
    int keyPresses = 0;
    QObject::connect(&first, &TQelCustomEdit::KeyPress, [&](QChar&) { ++keyPresses; });
    QTest::keyClicks(&first, "axb");
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_EQ(first.text(), "ab");
    EXPECT_EQ(keyPresses, 2);
}

TEST_F(EditWindow, InputLineLeavesUpAndDownToTheWindow) {
    ConfigureAsInputLine(first);
    // The handler replaces the text in the middle of the key-down, and the field must neither undo
    // that nor move the focus afterwards.
    first.OnKeyDown().Add(nullptr, [&](int& key, ShiftState) {
        if (key == 38) first.setText("previous");
    });
    QTest::keyClick(&first, Qt::Key_Up);
    EXPECT_EQ(first.text(), "previous");
    EXPECT_TRUE(first.hasFocus());
}

// ---- published properties ----

TEST(EditProperties, DefaultsOfANewField) {
    TQelEdit edit;
    EXPECT_EQ(edit.ValueType(), vtText);
    EXPECT_TRUE(edit.EnterAsTab());
    EXPECT_EQ(edit.ArrowsHandling(), ahAsTabs);
    EXPECT_TRUE(edit.CheckTabStop());
    EXPECT_FALSE(edit.AutoExit());
    EXPECT_FALSE(edit.AllowNull());
    EXPECT_TRUE(edit.AllowedChars().isEmpty());
    EXPECT_EQ(edit.MaxLength(), 0);
    EXPECT_EQ(edit.ColorFocused()->Font(), clWindowText);
    EXPECT_EQ(edit.ColorFocused()->Background(), clAqua);
    EXPECT_EQ(edit.ColorFont(), clWindowText);
    EXPECT_EQ(edit.Color(), clWindow);
    EXPECT_TRUE(edit.LastError().isEmpty());
    EXPECT_EQ(edit.LabelComponent(), nullptr);
}

TEST(EditProperties, ValueTypeIsAnEnumerationOfThirteenNamedKinds) {
    TQelEdit edit;
    // The name is given in lower case although the property is ValueType, so the lookup ignores
    // case.
    const auto property = StoredProperty::Find(edit, "valuetype");
    ASSERT_TRUE(property.has_value());
    EXPECT_EQ(property->Kind(), StoredKind::Enumeration);
    const QMetaEnum kinds = property->Enumerator();
    // The order counts as well as the names, since each is compared with the enumerator at the
    // same position. A kind inserted in the middle fails the test.
    const char* names[] = {"vtText",      "vtInteger", "vtNumeric", "vtDate",       "vtPhone",  "vtSSN", "vtCurrency",
                           "vtIPAddress", "vtWeight",  "vtHeight",  "vtCalculator", "vtCustom", "vtNDC"};
    ASSERT_EQ(kinds.keyCount(), 13);
    for (int i = 0; i < 13; ++i) EXPECT_STREQ(kinds.key(i), names[i]);
    EXPECT_TRUE(edit.setProperty("ValueType", QVariant::fromValue(vtCustom)));
    EXPECT_EQ(edit.ValueType(), vtCustom);
    EXPECT_TRUE(edit.setProperty("ArrowsHandling", QVariant::fromValue(ahVKeys)));
    EXPECT_EQ(edit.ArrowsHandling(), ahVKeys);
}

// Writing by name takes the same path as the setter, so the value follows the text. AllowedChars
// reads back in code order, which puts '-' (45) ahead of the letters: "zyx-" returns as "-xyz".
TEST(EditProperties, TextAndAllowedCharsByName) {
    TQelEdit edit;
    auto text = StoredProperty::Find(edit, "Text");
    ASSERT_TRUE(text.has_value());
    text->Write(QString("2+3"));
    EXPECT_EQ(edit.text(), "2+3");
    EXPECT_EQ(edit.Value(), QVariant(QString("2+3")));
    EXPECT_TRUE(edit.setProperty("AllowedChars", QString("zyx-")));
    EXPECT_EQ(edit.property("AllowedChars").toString(), "-xyz");
}

// Bottom is top plus height, and Right is left plus width, one more than QRect's own bottom() and
// right(). With a size of 100 by 24, Bottom 100 gives a top of 76 and Right 300 a left of 200.
TEST(EditProperties, BottomAndRightMoveTheFieldWithoutResizingIt) {
    QWidget window;
    TQelEdit edit(&window);
    edit.setGeometry(10, 20, 100, 24);
    edit.SetBottom(100);
    edit.SetRight(300);
    EXPECT_EQ(edit.geometry(), QRect(200, 76, 100, 24));
    EXPECT_EQ(edit.Bottom(), 100);
    EXPECT_EQ(edit.Right(), 300);
}

// The old text is not carried over as a number: the value starts again at the reset value of the
// new kind and counts as null until a valid text is set.
TEST(EditProperties, ChangingValueTypeResetsTheValue) {
    TQelEdit edit;
    edit.SetText("abc");
    EXPECT_FALSE(edit.IsNull());
    edit.SetValueType(vtInteger);
    EXPECT_EQ(edit.Value(), QVariant(0));
    EXPECT_TRUE(edit.IsNull());
}

}  // namespace
}  // namespace sw
