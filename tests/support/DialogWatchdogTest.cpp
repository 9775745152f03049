// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The watchdog that the tests' main installs over every widget test: an
// unexpected modal dialog is closed and fails the test, an expected one gets
// its answer, and an answer left unused fails the test at its end.
#include "DialogWatchdog.h"

#include <QDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace sw::test {
namespace {

TEST(DialogWatchdog, AnUnexpectedDialogIsClosedAndFailsTheTest) {
    QDialog dialog;
    dialog.setObjectName("dlgSurprise");
    dialog.setWindowTitle("Surprise");
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = dialog.exec(), "An unexpected dialog opened: dlgSurprise \"Surprise\" (QDialog)");
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(DialogWatchdog, AnExpectedDialogGetsItsAnswer) {
    QDialog dialog;
    TDialogWatchdog::Instance().Expect([](QWidget* opened) { static_cast<QDialog*>(opened)->accept(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(TDialogWatchdog::Instance().PendingAnswers(), 0);
}

TEST(DialogWatchdog, AnAnswerLeftUnusedFailsAtTheTestsEnd) {
    TDialogWatchdog::Instance().Expect([](QWidget*) {});
    EXPECT_NONFATAL_FAILURE(TPendingAnswersCheck().OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info()),
                            "expected dialog(s) never opened");
    EXPECT_EQ(TDialogWatchdog::Instance().PendingAnswers(), 0) << "the next test starts with no answer";
}

}  // namespace
}  // namespace sw::test
