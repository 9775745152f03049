// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a widget test from hanging on a modal dialog: every modal dialog that
// opens is either answered by the next expected answer, or closed and
// reported as a failure of the running test, with its name and title. The
// tests' main (GuiTestMain.cpp) makes the one watchdog of the test program,
// and TPendingAnswersCheck fails a test that leaves an answer unused.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace sw::test {

class TDialogWatchdog : public QObject {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    TDialogWatchdog();
    ~TDialogWatchdog() override;
    TDialogWatchdog(const TDialogWatchdog&) = delete;
    TDialogWatchdog& operator=(const TDialogWatchdog&) = delete;

    // The watchdog of the running test program.
    static TDialogWatchdog& Instance();

    // The next modal dialog is given to `answer`, which must close it.
    void Expect(Answer answer);
    int PendingAnswers() const { return int(FAnswers.size()); }
    // Forgets the answers still waiting for their dialog; returns how many.
    int DropPendingAnswers();

    // "dlgName "Title" (QMessageBox)": how a failure names a dialog.
    static QString Describe(const QWidget* dialog);

private:
    void Check();

    QTimer FTimer;
    std::deque<Answer> FAnswers;
    QPointer<QWidget> FAnswered;
};

// At the end of each test: answers still waiting for their dialog fail it,
// and the next test starts with none.
class TPendingAnswersCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

}  // namespace sw::test
