// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Keep History option in the window: the panes come back after a restart
// with Up recalling the newest entry, Clear History, the file removed once
// the option is off, and a damaged file that costs nothing but the history.
#include "app/evaluation/HistoryFile.h"
#include "app/window/MainWindow.h"
#include "controls/Edit.h"

#include "WindowTest.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

namespace sw {
namespace {

// Follows the history through whole sessions: Start() opens the window, Stop() closes it and
// brings the history file up to date, and the next Start() shows what survived. Tests that need
// the option from the outset write it to the settings first; the others trigger the menu item.
// Both the panes and the file's existence are checked, because the file may outlast the option
// until the exit, while Clear History removes it at once.
class KeepHistoryWindowTest : public test::TWindowTest {
protected:
    // Joined without a separator, so the folder's path has to end with one.
    QString HistoryPath() const { return FDir.Path() + kHistoryFileName; }
    QString SettingsText() const { return QString::fromUtf8(FDir.ReadSettings()); }
    // Leaves the results 5, 42 and 0.25, oldest first. The tests compare both panes in that order.
    void EvaluateThree() {
        for (const char* expression : {"2+3", "7*6", "1/4"}) Evaluate(expression);
    }
};

TEST_F(KeepHistoryWindowTest, OffByDefaultLeavesNoFile) {
    Start();
    EXPECT_FALSE(Item("pmoKeepHistory")->isChecked());
    EvaluateThree();
    Stop();
    EXPECT_FALSE(QFile::exists(HistoryPath()));
    EXPECT_TRUE(SettingsText().contains("\nKeepHistory=False\n"));
    Start();
    // Empty panes after the restart show that the history wasn't kept in the settings file either.
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(KeepHistoryWindowTest, PanesComeBackAndUpRecallsTheNewestEntry) {
    Start();
    Item("pmoKeepHistory")->trigger();
    EvaluateThree();
    Stop();
    EXPECT_TRUE(SettingsText().contains("\nKeepHistory=True\n"));
    ASSERT_TRUE(QFile::exists(HistoryPath()));

    Start();
    EXPECT_TRUE(Item("pmoKeepHistory")->isChecked());
    EXPECT_EQ(Results(), (QStringList{"5", "42", "0.25"}));
    EXPECT_EQ(Entries(), (QStringList{"2+3", "7*6", "1/4"}));
    Input()->setFocus();
    Input()->SetText("");
    // Each Up goes one entry further back, from "1/4" to "7*6", and Down returns to the newer one.
    // The input is emptied first, so the text can only come from the history.
    QTest::keyClick(Input(), Qt::Key_Up);
    EXPECT_EQ(Input()->text(), "1/4");
    QTest::keyClick(Input(), Qt::Key_Up);
    EXPECT_EQ(Input()->text(), "7*6");
    QTest::keyClick(Input(), Qt::Key_Down);
    EXPECT_EQ(Input()->text(), "1/4");
}

TEST_F(KeepHistoryWindowTest, LinesKeepTheFormInWhichTheyWereAdded) {
    FDir.WriteSettings("[Options]\nKeepHistory=True\nDecimalComma=True\n");
    Start();
    Evaluate("1/4");
    // The option changes between the two sums, so the file holds one line of each form. Had lines
    // been rewritten on loading, both would come back with the same decimal sign.
    Item("pmoDecimalComma")->trigger();
    Evaluate("3/4");
    Stop();
    Start();
    EXPECT_EQ(Results(), (QStringList{"0,25", "0.75"}));
    EXPECT_EQ(Entries(), (QStringList{"1/4", "3/4"}));
}

TEST_F(KeepHistoryWindowTest, ClearHistoryEmptiesThePanesAndTheFile) {
    FDir.WriteSettings("[Options]\nKeepHistory=True\n");
    Start();
    EvaluateThree();
    // The restart makes sure that the history being cleared was loaded from the file, not just
    // typed in this session.
    Stop();
    Start();
    // The answer is arranged before the trigger, since the question comes up while the menu item
    // is being handled.
    AnswerNextMessageBox(QMessageBox::Yes);
    Item("pmoClearHistory")->trigger();
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_FALSE(QFile::exists(HistoryPath()));
    EXPECT_EQ(Shown(), "") << "nothing evaluated since the start";
    Evaluate("8*8");
    Input()->SetText("");
    QTest::keyClick(Input(), Qt::Key_Up);
    // One Up recalls "8*8"; the second would reach "1/4" if the old entries were still remembered.
    QTest::keyClick(Input(), Qt::Key_Up);
    EXPECT_EQ(Input()->text(), "8*8") << "no older entry left to recall";
    Stop();
    Start();
    EXPECT_EQ(Results(), QStringList{"64"});
}

TEST_F(KeepHistoryWindowTest, ClearHistoryAsksFirstAndNoKeepsEverything) {
    FDir.WriteSettings("[Options]\nKeepHistory=True\n");
    Start();
    EvaluateThree();
    Stop();
    // NoButton is also what a box without a default button would report, so the check for No below
    // fails in that case too.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    ExpectDialog([this, &defaultButton](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // Ends only this handler, not the test around it.
        ASSERT_NE(box, nullptr);
        FDialogText = box->text();
        FDialogButtons = box->standardButtons();
        // Read before the key press, because Return closes the box.
        defaultButton = box->standardButton(box->defaultButton());
        // Enter, as a hurried user presses it, takes the default.
        QTest::keyClick(box, Qt::Key_Return);
    });
    Start();
    Item("pmoClearHistory")->trigger();
    EXPECT_EQ(FDialogText, "Clear the history of both panes? This cannot be undone.");
    EXPECT_EQ(FDialogButtons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(defaultButton, QMessageBox::No);
    EXPECT_EQ(Results(), (QStringList{"5", "42", "0.25"}));
    EXPECT_EQ(Entries(), (QStringList{"2+3", "7*6", "1/4"}));
    EXPECT_TRUE(QFile::exists(HistoryPath()));
}

TEST_F(KeepHistoryWindowTest, TurnedOffTheFileGoesAtTheNextExit) {
    FDir.WriteSettings("[Options]\nKeepHistory=True\n");
    Start();
    EvaluateThree();
    Stop();
    Start();
    Item("pmoKeepHistory")->trigger();
    EXPECT_TRUE(QFile::exists(HistoryPath())) << "kept until the exit";
    Stop();
    EXPECT_FALSE(QFile::exists(HistoryPath()));
}

TEST_F(KeepHistoryWindowTest, DamagedFileStartsWithEmptyPanesAndLosesNothingElse) {
    FDir.WriteSettings("[Options]\nKeepHistory=True\n[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=7\n");
    QFile file(HistoryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The fixed seed gives the same 8192 bytes on every run, so a failure can be repeated.
    QByteArray bytes(8192, '\0');
    QRandomGenerator random(20261215);
    for (char& byte : bytes) byte = char(random.bounded(256));
    file.write(bytes);
    // Closed before Start(), so that all the bytes are in the file when the window reads it.
    file.close();
    Start();
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_TRUE(Entries().isEmpty());
    // The variable comes from the settings: 7 * 6 = 42 shows that they were loaded in spite of the
    // damaged history.
    Evaluate("rate*6");
    EXPECT_EQ(Shown(), "42");
    Stop();
    Start();
    EXPECT_EQ(Results(), QStringList{"42"}) << "the next exit writes a sound file";
}

}  // namespace
}  // namespace sw
