// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWatchdog.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <stdexcept>

namespace sw::test {
namespace {

// Answers modal dialogs during tests, which would otherwise block in their own event loop. A timer
// keeps running inside that loop and looks for an active modal widget; each new one takes the
// oldest answer queued by Expect, or fails the test and is closed. One instance serves the whole
// program, and leftover answers are counted and dropped when a test ends.
constexpr int kCheckIntervalMs = 20;

TDialogWatchdog* theWatchdog = nullptr;

void CloseDialog(QWidget* dialog) {
    if (auto* box = qobject_cast<QDialog*>(dialog))
        box->reject();
    else
        dialog->close();
}

}  // namespace

TDialogWatchdog::TDialogWatchdog() {
    // Thrown before the pointer is set, so the first watchdog stays registered.
    if (theWatchdog) throw std::logic_error("a second dialog watchdog: the tests' main makes the only one");
    theWatchdog = this;
    FTimer.setInterval(kCheckIntervalMs);
    connect(&FTimer, &QTimer::timeout, this, &TDialogWatchdog::Check);
    FTimer.start();
}

TDialogWatchdog::~TDialogWatchdog() { theWatchdog = nullptr; }

TDialogWatchdog& TDialogWatchdog::Instance() {
    if (!theWatchdog) throw std::logic_error("no dialog watchdog: link the test with sw::gui_test_support's main");
    return *theWatchdog;
}

void TDialogWatchdog::Expect(Answer answer) { FAnswers.push_back(std::move(answer)); }

int TDialogWatchdog::DropPendingAnswers() {
    const int pending = PendingAnswers();
    FAnswers.clear();
    return pending;
}

QString TDialogWatchdog::Describe(const QWidget* dialog) {
    return QString("%1 \"%2\" (%3)")
        .arg(dialog->objectName().isEmpty() ? QString("<no name>") : dialog->objectName(), dialog->windowTitle(),
             dialog->metaObject()->className());
}

void TDialogWatchdog::Check() {
    QWidget* dialog = QApplication::activeModalWidget();
    // A dialog being answered may stay modal for a moment while it closes.
    if (!dialog || dialog == FAnswered) return;
    // Noted before the answer runs, because an answer may process events and let the timer call
    // Check again for the same dialog.
    FAnswered = dialog;
    if (FAnswers.empty()) {
        ADD_FAILURE() << "An unexpected dialog opened: " << Describe(dialog).toStdString();
        CloseDialog(dialog);
        return;
    }
    Answer answer = std::move(FAnswers.front());
    // Removed before the call, so a dialog opened by this answer gets the next one.
    FAnswers.pop_front();
    answer(dialog);
}

void TPendingAnswersCheck::OnTestEnd(const ::testing::TestInfo&) {
    // Emptying the queue keeps a forgotten answer from being given to a dialog of the next test.
    const int pending = TDialogWatchdog::Instance().DropPendingAnswers();
    EXPECT_EQ(pending, 0) << "expected dialog(s) never opened";
}

}  // namespace sw::test
