// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWarnings.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstring>

namespace sw::test {
namespace {

// Check hangs in Qt's message handler chain. A warning or critical message of the category
// sumwright.settings goes to the innermost living TExpectedSettingsWarnings, or fails the running
// test if there is none; after that the message goes on to the handler installed before.
QtMessageHandler gPrevious = nullptr;
TExpectedSettingsWarnings* gExpected = nullptr;

void Check(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if (warning && context.category && std::strcmp(context.category, "sumwright.settings") == 0) {
        if (gExpected)
            gExpected->Add(message);
        else
            ADD_FAILURE() << "unexpected warning of the settings log: " << message.toStdString();
    }
    gPrevious(type, context, message);
}

}  // namespace

void FailOnSettingsWarnings() {
    // A second install would return Check itself as the previous handler, and Check would then
    // call itself without end.
    if (!gPrevious) gPrevious = qInstallMessageHandler(Check);
}

// Nested objects form a stack through FOuter, so the inner one must be destroyed first.
TExpectedSettingsWarnings::TExpectedSettingsWarnings() : FOuter(gExpected) { gExpected = this; }

TExpectedSettingsWarnings::~TExpectedSettingsWarnings() { gExpected = FOuter; }

}  // namespace sw::test
