// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom variables in the main window: names from the settings file that
// resolve before the window was ever made, the window beside the calculator
// (F2), adding, editing and deleting through the dialog with real keys, the
// duplicate message, the list written back, and hand-edited lists.
#include "app/variables/AddVar.h"
#include "app/variables/Vars.h"
#include "app/window/MainWindow.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/ListBox.h"

#include "WindowTest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace sw {
namespace {

// Drives the real windows through keys, menu actions and the settings file in FDir. The usual path
// is to write settings, start, open the variables window with F2, register an answer for the
// coming dialog, and only then press the key that opens it. The helpers look the window and its
// list up again on each call, because the window does not exist before its first use and a test
// may start the program twice.
class VariablesWindowTest : public test::TWindowTest {
protected:
    // The file has to be written before Start, or the main window would come up without these
    // settings.
    TfrmMain& StartWith(const QByteArray& settings) {
        FDir.WriteSettings(settings);
        return Start();
    }
    // Null until the window has been made, which one test relies on. It is found as a child of the
    // main window, so it needs a started FWindow.
    TfrmVars* Vars() const { return FWindow->findChild<TfrmVars*>("frmVars"); }
    TQelListBox* List() const { return Find<TQelListBox>("lbxVars"); }
    QStringList Lines() const { return List()->Items(); }

    // A key in the list, with the variables window active as the user's
    // would be: the offscreen platform activates no window by itself.
    void PressInList(Qt::Key key) {
        QApplication::setActiveWindow(Vars());
        QTest::keyClick(List(), key);
    }
    // Shows the variables window as F2 in the main window does.
    TfrmVars* ShowVariables() {
        // The key goes to the input line, so the main window's own handling of F2 is tested too.
        QTest::keyClick(Input(), Qt::Key_F2);
        EXPECT_NE(Vars(), nullptr);
        return Vars();
    }
    // The next dialog gets `keys` typed into its fields: text goes to the
    // focused field, each "\n" is Enter and each "\x1b" is Esc.
    void AnswerVariableDialog(const QString& keys, std::function<void(TfrmAddVar&)> check = {}) {
        // Only registers the answer, so it must come before the key or action that opens the
        // dialog. The lambda runs after this function has returned and therefore holds its own
        // copies of keys and check.
        ExpectDialog([keys, check](QWidget* dialog) {
            auto* editor = qobject_cast<TfrmAddVar*>(dialog);
            ASSERT_NE(editor, nullptr) << test::TDialogWatchdog::Describe(dialog).toStdString();
            EXPECT_EQ(editor->windowTitle(), "Custom Variable");
            if (check) check(*editor);
            // The focused field is asked for again at each character because Enter moves the
            // focus: "rate\n0.07\n" types the name, goes on to the value, types it and accepts. A
            // "\b" falls through to keyClicks, which sends it as Backspace.
            for (const QChar c : keys) {
                QWidget* field = editor->focusWidget();
                ASSERT_NE(field, nullptr);
                if (c == u'\n')
                    QTest::keyClick(field, Qt::Key_Return);
                else if (c == u'\x1b')
                    QTest::keyClick(field, Qt::Key_Escape);
                else
                    QTest::keyClicks(field, QString(c));
            }
            EXPECT_FALSE(editor->isVisible()) << "the dialog is still open";
        });
    }
    // The watchdog is busy with the dialog under it: a message box on top of
    // the variable dialog is answered with OK by a timer of its own.
    void AnswerNestedMessageBox() {
        // Has to be started just before the key that raises the box: that key press does not
        // return until the box is closed, and the timer fires inside the box's own event loop.
        // Text and buttons are copied out because the box is gone when the test checks them.
        QTimer::singleShot(50, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            FDialogText = box->text();
            FDialogButtons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
    }
    QString SettingsText() const { return QString::fromUtf8(FDir.ReadSettings()); }
};

TEST_F(VariablesWindowTest, VariablesFromTheSettingsFileResolveWithoutTheWindow) {
    // Each item is split at its first "=", giving the name Tax and the value RATE*100. Names are
    // looked up without regard to case, so tax+1 is 0.07 * 100 + 1 = 8.
    StartWith("[CustomVariables.lbxVars.Items]\nCount=2\nItem0=rate=0.07\nItem1=Tax=RATE*100\n");
    Evaluate("100*rate");
    EXPECT_EQ(Shown(), "7");
    Evaluate("tax+1");
    EXPECT_EQ(Shown(), "8");
    EXPECT_EQ(Vars(), nullptr) << "the window is made on first use only";
}

TEST_F(VariablesWindowTest, F2ShowsTheWindowBesideTheMainWindow) {
    const struct {
        const char* place;
        bool onTheLeft;  // else on the main window's right
    } cases[] = {
        {"FormLeft=400\nFormTop=100\n", true},
        {"FormLeft=0\nFormTop=100\n", false},  // at the screen's left edge: beside it on the right, not over it
    };
    // Each place needs a session of its own, since the position is read from the settings at the
    // start. Stop ends it before the next settings are written.
    for (const auto& c : cases) {
        StartWith(QByteArray("[MainFormControls]\n") + c.place +
                  "[CustomVariables.lbxVars.Items]\nCount=2\nItem0=Tax=rate*100\nItem1=rate=0.07\n");
        TfrmVars* vars = ShowVariables();
        ASSERT_NE(vars, nullptr);
        EXPECT_TRUE(vars->isVisible());
        EXPECT_EQ(vars->windowTitle(), "Custom Variables");
        // Tag is 1 while the window counts as open and 0 once the user has closed it.
        EXPECT_EQ(vars->Tag(), 1);
        const QRect main = FWindow->frameGeometry();
        const QRect own = vars->frameGeometry();
        EXPECT_EQ(own.x(), c.onTheLeft ? main.x() - own.width() : main.x() + main.width()) << c.place;
        EXPECT_FALSE(own.intersects(main)) << c.place;
        EXPECT_EQ(own.y(), main.y()) << c.place;
        // Sorted without regard to case: the file has Tax first, and by character code "T" would
        // also come before "r".
        EXPECT_EQ(Lines(), (QStringList{"rate=0.07", "Tax=rate*100"}));
        Stop();
    }
}

TEST_F(VariablesWindowTest, EnterOnAnEmptyListAddsAndTheVariableResolves) {
    Start();
    ShowVariables();
    // For a new variable the name can be edited and has the focus, so the keys start with the
    // name.
    AnswerVariableDialog("rate\n0.07\n", [](TfrmAddVar& editor) {
        EXPECT_EQ(editor.focusWidget(), editor.NameField());
        EXPECT_FALSE(editor.NameField()->isReadOnly());
    });
    PressInList(Qt::Key_Return);
    AnswerVariableDialog("Tax\nrate*100\n");
    // Insert adds even though the list now has a current entry, where Enter would edit it.
    PressInList(Qt::Key_Insert);
    EXPECT_EQ(Lines(), (QStringList{"rate=0.07", "Tax=rate*100"}));
    // The new entry becomes the current and selected one, so a following Enter or Delete acts on
    // it.
    EXPECT_EQ(List()->currentItem()->text(), "Tax=rate*100");
    EXPECT_TRUE(List()->currentItem()->isSelected());
    Evaluate("TAX");
    EXPECT_EQ(Shown(), "7");
}

TEST_F(VariablesWindowTest, TheNameFieldTakesLettersOnly) {
    Start();
    ShowVariables();
    // The 1, the blank and the underscore are each refused and leave "abc". Digits are refused in
    // the name only; the value field takes the 5.
    AnswerVariableDialog("a1 b_c\n5\n");
    PressInList(Qt::Key_Return);
    EXPECT_EQ(Lines(), QStringList{"abc=5"});
    EXPECT_GT(FBeeps, 0);
}

TEST_F(VariablesWindowTest, ANameThatExistsIsRefusedAndTheDialogStaysOpen) {
    StartWith("[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=0.07\n");
    ShowVariables();
    // Written out instead of using AnswerVariableDialog, because the dialog has to survive the
    // first accepting Enter, with a message box answered in between.
    ExpectDialog([this](QWidget* dialog) {
        auto* editor = qobject_cast<TfrmAddVar*>(dialog);
        ASSERT_NE(editor, nullptr);
        // Differs from the stored "rate" in case only, and still counts as the same name. The
        // message quotes the name as typed but the value as stored.
        QTest::keyClicks(editor->NameField(), "RATE");
        QTest::keyClick(editor->NameField(), Qt::Key_Return);
        QTest::keyClicks(editor->ValueField(), "1");
        // Must precede the Enter below, which returns only after the box has been answered.
        AnswerNestedMessageBox();
        QTest::keyClick(editor->ValueField(), Qt::Key_Return);
        EXPECT_TRUE(editor->isVisible());
        // The refusal keeps both fields, so the user can correct the entry instead of typing it
        // again.
        EXPECT_EQ(editor->NameField()->text(), "RATE");
        EXPECT_EQ(editor->ValueField()->text(), "1");
        QTest::keyClick(editor->ValueField(), Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
    });
    Item("pmoAdd")->trigger();
    EXPECT_EQ(FDialogText, "Custom variable \"RATE\" already exists with value \"0.07\"");
    EXPECT_EQ(FDialogButtons, QMessageBox::Ok);
    EXPECT_EQ(Lines(), QStringList{"rate=0.07"});
}

TEST_F(VariablesWindowTest, AnEntryTooLongForTheSettingsFileIsRefused) {
    Start();
    ShowVariables();
    ExpectDialog([this](QWidget* dialog) {
        auto* editor = qobject_cast<TfrmAddVar*>(dialog);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor->NameField(), "big");
        QTest::keyClick(editor->NameField(), Qt::Key_Return);
        // Set directly rather than typed key by key. "big" is 3 characters and "=" is 1, so 2044
        // digits make 2048, one more than allowed; the Backspace further down brings the entry to
        // 2047, which is accepted.
        editor->ValueField()->SetText(QString(2044, u'1'));
        AnswerNestedMessageBox();
        QTest::keyClick(editor->ValueField(), Qt::Key_Return);
        EXPECT_TRUE(editor->isVisible());
        QTest::keyClick(editor->ValueField(), Qt::Key_Backspace);
        QTest::keyClick(editor->ValueField(), Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible());
    });
    Item("pmoAdd")->trigger();
    EXPECT_EQ(FDialogText, "A custom variable is kept to 2047 characters of name, \"=\" and value; this one has 2048");
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_EQ(Lines()[0].size(), 2047);
}

TEST_F(VariablesWindowTest, EnterWithAnEmptyNameDoesNothingAndEscCancels) {
    Start();
    ShowVariables();
    ExpectDialog([](QWidget* dialog) {
        auto* editor = qobject_cast<TfrmAddVar*>(dialog);
        ASSERT_NE(editor, nullptr);
        // Goes to the value field directly, skipping the name, which stays empty.
        QTest::keyClicks(editor->ValueField(), "5");
        QTest::keyClick(editor->ValueField(), Qt::Key_Return);
        EXPECT_TRUE(editor->isVisible());
        // Sent to the name field this time: Esc cancels from either field.
        QTest::keyClick(editor->NameField(), Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
    });
    Item("pmoAdd")->trigger();
    EXPECT_TRUE(Lines().isEmpty());
}

TEST_F(VariablesWindowTest, EditKeepsTheNameAndChangedVariablesEvaluateAgain) {
    StartWith("[CustomVariables.lbxVars.Items]\nCount=2\nItem0=rate=0.07\nItem1=Tax=rate*100\n");
    Evaluate("100*rate");
    ASSERT_EQ(Shown(), "7");
    ShowVariables();
    List()->setCurrentRow(0);
    // The four "\b" clear "0.07" before the new value is typed. No Enter for the name is needed,
    // as an edit starts in the value field.
    AnswerVariableDialog("\b\b\b\b0.08\n", [](TfrmAddVar& editor) {
        EXPECT_EQ(editor.NameField()->text(), "rate");
        EXPECT_TRUE(editor.NameField()->isReadOnly());
        EXPECT_EQ(editor.ValueField()->text(), "0.07");
        EXPECT_EQ(editor.focusWidget(), editor.ValueField());
    });
    PressInList(Qt::Key_Return);
    EXPECT_EQ(Lines(), (QStringList{"rate=0.08", "Tax=rate*100"}));
    // The same expression again: evaluated anew rather than replaced by its result.
    Evaluate("100*rate");
    // 100 * 0.08 = 8, so the edit reached the evaluation and not just the list.
    EXPECT_EQ(Shown(), "8");
    EXPECT_EQ(Input()->text(), "100*rate");

    List()->setCurrentRow(0);
    // No dialog answer is registered: Delete removes the entry at once. Tax stays in the list
    // although the rate it refers to is gone.
    PressInList(Qt::Key_Delete);
    EXPECT_EQ(Lines(), QStringList{"Tax=rate*100"});
    Evaluate("100*rate");
    EXPECT_EQ(Error(), "Invalid operand");
}

TEST_F(VariablesWindowTest, TheMenuAndADoubleClick) {
    StartWith("[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=0.07\n");
    ShowVariables();
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } items[] = {{"pmoAdd", "&Add", "Ins"}, {"pmoEdit", "&Edit", "Enter"}, {"pmoDelete", "&Delete", "Del"}};
    for (const auto& item : items) {
        EXPECT_EQ(Item(item.name)->text(), item.caption);
        EXPECT_EQ(Item(item.name)->shortcut().toString(), item.shortcut);
    }
    // Compares the whole list of actions, so an extra entry or a changed order fails as well.
    EXPECT_EQ(Find<QMenu>("pumVars")->actions(), (QList<QAction*>{Item("pmoAdd"), Item("pmoEdit"), Item("pmoDelete")}));
    AnswerVariableDialog("\b\b\b\b0.09\n", [](TfrmAddVar& editor) { EXPECT_EQ(editor.NameField()->text(), "rate"); });
    // visualItemRect gives viewport coordinates, which is why the mouse events go to the viewport
    // and not to the list.
    const QRect place = List()->visualItemRect(List()->item(0));
    // The single click puts the selection on the row first, because editing acts on the selected
    // entry.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(Lines(), QStringList{"rate=0.09"});
}

// Whether the middle row of the list's viewport, where the hint goes, has ink.
bool MiddleRowHasInk(QWidget& viewport) {
    const QImage picture = viewport.grab().toImage();
    // Column 1 serves as the background sample, so the hint must leave the left edge free. The
    // scan covers nine pixel rows, from 4 above the middle to 4 below, and one differing pixel is
    // enough.
    const QColor background = picture.pixelColor(1, picture.height() / 2);
    for (int y = picture.height() / 2 - 4; y <= picture.height() / 2 + 4; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != background) return true;
    return false;
}

TEST_F(VariablesWindowTest, EmptyListShowsAndSaysHowToFillIt) {
    const QString hint = "Insert adds a variable; Enter edits; Delete removes";
    Start();
    ShowVariables();
    ASSERT_EQ(List()->Count(), 0);
    EXPECT_EQ(List()->EmptyHint(), hint);
    EXPECT_TRUE(MiddleRowHasInk(*List()->viewport()));
    // The same interface is kept for the whole test, so the later checks show that its description
    // follows the list's content.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(List());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), hint) << "a screen reader hears it too";

    AnswerVariableDialog("rate\n0.07\n");
    PressInList(Qt::Key_Insert);
    ASSERT_EQ(Lines(), QStringList{"rate=0.07"});
    EXPECT_FALSE(MiddleRowHasInk(*List()->viewport())) << "one entry at the top, no hint";
    EXPECT_EQ(accessible->text(QAccessible::Description), "");
    // Works without choosing a row, as the entry just added is the current one.
    PressInList(Qt::Key_Delete);
    ASSERT_EQ(List()->Count(), 0);
    EXPECT_TRUE(MiddleRowHasInk(*List()->viewport())) << "the hint again";
    EXPECT_EQ(accessible->text(QAccessible::Description), hint);
}

TEST_F(VariablesWindowTest, EditAndDeleteNeedASelectedEntry) {
    StartWith("[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=0.07\n");
    ShowVariables();
    // A list widget keeps its current row and its selection separately, so both are cleared.
    List()->setCurrentRow(-1);
    List()->clearSelection();
    // Called directly, as the enabled states are brought up to date when the menu is about to
    // open.
    Find<TfrmVars>("frmVars")->pumVarsPopup();
    EXPECT_FALSE(Item("pmoEdit")->isEnabled());
    EXPECT_FALSE(Item("pmoDelete")->isEnabled());
    // trigger() does nothing on a disabled action, so both are enabled by hand. This reaches the
    // handlers themselves, which must leave the list alone when no entry is selected.
    Item("pmoEdit")->setEnabled(true);
    Item("pmoDelete")->setEnabled(true);
    Item("pmoEdit")->trigger();
    Item("pmoDelete")->trigger();
    EXPECT_EQ(Lines(), QStringList{"rate=0.07"});
    List()->setCurrentRow(0);
    Find<TfrmVars>("frmVars")->pumVarsPopup();
    EXPECT_TRUE(Item("pmoEdit")->isEnabled());
    EXPECT_TRUE(Item("pmoDelete")->isEnabled());
}

TEST_F(VariablesWindowTest, VariablesResolveAfterTheWindowIsClosed) {
    Start();
    TfrmVars* vars = ShowVariables();
    AnswerVariableDialog("x\n2+3\n");
    PressInList(Qt::Key_Return);
    // Closing hides the window and sets Tag to 0, but the variables go on resolving.
    PressInList(Qt::Key_Escape);
    EXPECT_FALSE(vars->isVisible());
    EXPECT_EQ(vars->Tag(), 0);
    // The value is evaluated as an expression of its own and not pasted in as text: (2+3)*2 = 10,
    // where 2+3*2 would give 8.
    Evaluate("x*2");
    EXPECT_EQ(Shown(), "10");
    ShowVariables();
    EXPECT_EQ(Lines(), QStringList{"x=2+3"});
}

TEST_F(VariablesWindowTest, F2InTheListGoesBackToTheInputLine) {
    Start();
    // The focus is moved off the input line first, otherwise the final check would hold without F2
    // doing anything.
    Find<QWidget>("memRes")->setFocus();
    ASSERT_NE(FWindow->focusWidget(), Input());
    ShowVariables();
    PressInList(Qt::Key_F2);
    EXPECT_EQ(FWindow->focusWidget(), Input());
}

TEST_F(VariablesWindowTest, MinimisingClosesTheWindowAndRestoringBringsItBack) {
    Start();
    TfrmVars* vars = ShowVariables();
    FWindow->showMinimized();
    EXPECT_FALSE(vars->isVisible());
    // Hidden but still counted as open: minimising leaves Tag at 1, unlike closing with Esc, which
    // sets it to 0.
    EXPECT_EQ(vars->Tag(), 1);
    FWindow->showNormal();
    EXPECT_TRUE(vars->isVisible());

    // Closed by the user this time, so minimising and restoring the main window must not bring it
    // back.
    vars->close();
    FWindow->showMinimized();
    FWindow->showNormal();
    EXPECT_FALSE(vars->isVisible());
}

TEST_F(VariablesWindowTest, BackFromTheTrayTheWindowWaitsForTheMainWindow) {
    Start();
    TfrmVars* vars = ShowVariables();
    FWindow->showMinimized();
    // The tray hides the minimised window; its Restore marks it restored
    // before it shows it again.
    FWindow->hide();
    // Emitted by hand in the tray's place while the main window is still hidden. Running the
    // pending events afterwards gives queued work its chance to show the variables window too
    // early.
    emit FWindow->Restored();
    QApplication::processEvents();
    EXPECT_FALSE(vars->isVisible()) << "not while the main window is hidden";
    FWindow->showNormal();
    // Queued calls, but not yet the window system's report that the main
    // window is on the screen.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(vars->isVisible()) << "not before the main window is exposed";
    QApplication::processEvents();
    EXPECT_TRUE(vars->isVisible());
}

TEST_F(VariablesWindowTest, EnginesMessagesForRecursionUnitsAndBadValues) {
    StartWith(
        "[CustomVariables.lbxVars.Items]\nCount=6\nItem0=x=y+1\nItem1=y=x*2\nItem2=dist=5'km'\n"
        "Item3=twice=dist*2\nItem4=bad=2+*(\nItem5=e=3\n");
    // The recursion message lists the path that led back to its start, x to y to x. For units, 5
    // km * 2 is 10000 m, and adding 1 m gives 10001. A variable named e is found as E, even though
    // E also marks an exponent in numbers.
    const struct {
        const char* expression;
        const char* result;
        const char* error;
    } cases[] = {
        {"x", "", "x:y:x:Recursion encountered"},
        {"twice+1'm'", "10001'm'", ""},
        {"bad", "", "Too many left parentheses"},
        {"E*2", "6", ""},
    };
    for (const auto& c : cases) {
        Evaluate(c.expression);
        EXPECT_EQ(Shown(), c.result) << c.expression;
        EXPECT_EQ(Error(), c.error) << c.expression;
    }
}

TEST_F(VariablesWindowTest, TheListAndTheSizesAreWrittenBack) {
    Start();
    TfrmVars* vars = ShowVariables();
    // A value may itself contain "=", so the entry becomes "b=a=b" and must come back with the
    // name b and the value a=b.
    AnswerVariableDialog("b\na=b\n");
    PressInList(Qt::Key_Return);
    // Added second but sorted first, which the written Item0 shows.
    AnswerVariableDialog("A\n1\n");
    PressInList(Qt::Key_Insert);
    vars->resize(300, 200);
    // The file is read only after Stop, so that the end of the session has written the list and
    // the sizes.
    Stop();
    const QString settings = SettingsText();
    EXPECT_TRUE(settings.contains("[CustomVariables.lbxVars.Items]\nCount=2\nItem0=A=1\nItem1=b=a=b\n"))
        << settings.toStdString();
    EXPECT_TRUE(settings.contains(QString("[CustomVariables]\nFormHeight=200\nFormWidth=300\n")))  // the inner size
        << settings.toStdString();
    // The test never sets the dialog's size, so only the presence of two numbers is checked.
    EXPECT_TRUE(settings.contains(QRegularExpression("\\[AddVarControls\\]\nFormHeight=\\d+\nFormWidth=\\d+\n")))
        << settings.toStdString();

    // A second session proves that what was written can be read again, beyond having the expected
    // text.
    Start();
    EXPECT_EQ(ShowVariables()->size(), QSize(300, 200));
    EXPECT_EQ(Lines(), (QStringList{"A=1", "b=a=b"}));
}

TEST_F(VariablesWindowTest, AHandEditedListLoadsWhatIsValidAndIsWrittenClean) {
    // The bad lines lack "=", have a digit or a blank in the name, or have no name at all. Of
    // names equal but for case the first wins, so ok=5 stays. Count is an upper limit on the item
    // numbers looked at: a count too high skips the gaps and still finds Item5, a count of 1
    // ignores Item1, and no count loads nothing.
    const struct {
        const char* name;
        QByteArray items;
        QStringList loaded;
    } cases[] = {
        {"bad lines",
         "Count=8\nItem0=noequals\nItem1=a1=2\nItem2=a b=3\nItem3==4\nItem4=ok=5\nItem5=OK=6\nItem6=Ok=7\n"
         "Item7=zz=a=b\n",
         {"ok=5", "zz=a=b"}},
        {"count beyond the items", "Count=2000000000\nItem0=a=1\nItem5=b=2\n", {"a=1", "b=2"}},
        {"count below the items", "Count=1\nItem0=a=1\nItem1=b=2\n", {"a=1"}},
        {"no count", "Item0=a=1\n", {}},
    };
    for (const auto& c : cases) {
        StartWith("[CustomVariables.lbxVars.Items]\n" + c.items);
        ShowVariables();
        EXPECT_EQ(Lines(), c.loaded) << c.name;
        Stop();
        // Items are numbered anew without gaps: Item5=b=2 comes back as Item1=b=2, with Count=2. A
        // list that loaded nothing has its whole section removed, even though the file started
        // with one.
        QString expected = c.loaded.isEmpty() ? QString() : "Count=" + QString::number(c.loaded.size()) + "\n";
        for (int i = 0; i < c.loaded.size(); ++i) expected += "Item" + QString::number(i) + "=" + c.loaded[i] + "\n";
        const QString settings = SettingsText();
        if (c.loaded.isEmpty())
            EXPECT_FALSE(settings.contains("[CustomVariables.lbxVars.Items]")) << c.name;
        else
            EXPECT_TRUE(settings.contains("[CustomVariables.lbxVars.Items]\n" + expected)) << c.name << "\n"
                                                                                           << settings.toStdString();
    }
}

TEST_F(VariablesWindowTest, TenThousandEntriesAndLongValues) {
    QByteArray items = "[CustomVariables.lbxVars.Items]\nCount=10001\n";
    for (int i = 0; i < 10000; ++i) {
        QByteArray name;
        // Spells i in base 26 with letters, lowest digit first, because names take letters only.
        // 26 gives "a" for the remainder 0 and then "b" for 1, so ab is 26 and ab+1 is 27. The
        // isEmpty test gives 0 the name "a". Numbers below 10000 need at most three letters, so
        // none collides with "long" below.
        for (int n = i; n > 0 || name.isEmpty(); n /= 26) name += char('a' + n % 26);
        items += "Item" + QByteArray::number(i) + "=" + name + "=" + QByteArray::number(i) + "\n";
    }
    // Far beyond the 2047 characters the dialog accepts, yet an entry from the file is still
    // loaded and counted when the list is written back.
    items += "Item10000=long=" + QByteArray(100000, '1') + "\n";
    StartWith(items);
    Evaluate("ab+1");
    EXPECT_EQ(Shown(), "27");
    ShowVariables();
    EXPECT_EQ(List()->count(), 10001);
    Stop();
    EXPECT_TRUE(SettingsText().contains("Count=10001\n"));
}

TEST_F(VariablesWindowTest, AnEntryIsDrawnAsABoldNameAndAValueTwoTabStopsOn) {
    StartWith("[CustomVariables.lbxVars.Items]\nCount=1\nItem0=a=8\n");
    ShowVariables();
    const QRect rect(0, 0, 300, TfrmVars::kItemHeight);
    // With an empty text this runs the window's own drawing for row 0, otherwise it draws a
    // reference text two pixels in. The painter is handed over with the plain font, so the
    // window's code has to turn bold on for the name by itself.
    const auto draw = [&](const QString& text, bool bold) {
        QImage image(rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter canvas(&image);
        QFont font = List()->font();
        font.setBold(bold);
        canvas.setFont(font);
        canvas.setPen(Qt::black);
        if (text.isEmpty())
            Vars()->lbxVarsDrawText(List(), &canvas, 0, rect);
        else
            canvas.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
        return image;
    };
    // A tab stop is eight average characters of the plain font. The width is not taken from the
    // bold font, although the name is drawn in bold.
    const int stop = 8 * QFontMetrics(List()->font()).averageCharWidth();
    // The name in bold at two pixels, then the value at the second tab stop.
    QImage expected(rect.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter canvas(&expected);
        // Copies the whole reference picture, white background included, so it must come before
        // the value is drawn.
        canvas.drawImage(0, 0, draw("a", true));
        QFont font = List()->font();
        canvas.setFont(font);
        canvas.setPen(Qt::black);
        canvas.drawText(QRect(2 * stop, 0, rect.width() - 2 * stop, rect.height()), Qt::AlignLeft | Qt::AlignTop, "8");
    }
    // Compares pixel by pixel, so font, position and colours all have to agree.
    EXPECT_EQ(draw("", false), expected);
    // Guards the comparison above: if plain and bold looked alike in this font, it would prove
    // nothing about bold. Only the first tab stop is compared, because the value further right
    // would make the pictures differ anyway.
    EXPECT_NE(draw("a", false).copy(0, 0, stop, rect.height()), expected.copy(0, 0, stop, rect.height()))
        << "the name is not drawn in bold";
}

}  // namespace
}  // namespace sw
