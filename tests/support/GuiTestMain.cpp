// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every widget and window test program: the offscreen platform, a
// fixed application font, QSettings (the program's "registry") in a temporary
// directory, so that no display and no real settings are touched, the dialog
// watchdog over every test, and a failure for every warning of the settings
// log that the test does not expect.
#include "DialogWatchdog.h"
#include "SettingsWarnings.h"

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    QTemporaryDir registry;
    if (!registry.isValid()) return 2;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, registry.path());
    ::testing::InitGoogleTest(&argc, argv);
    // A modal dialog that no test expects fails its test instead of hanging the program.
    sw::test::TDialogWatchdog watchdog;
    sw::test::FailOnSettingsWarnings();
    ::testing::UnitTest::GetInstance()->listeners().Append(new sw::test::TPendingAnswersCheck);
    return RUN_ALL_TESTS();
}
