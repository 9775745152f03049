// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ErrorReport.h"

#include "platform/Trace.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace sw {

namespace {

void ShowErrorBox(const QString& message) {
    // This blocks until the box is dismissed while events keep being handled, so other code can
    // report errors meanwhile. With no active window the box has no parent.
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
}

ErrorReporter& CurrentReporter() {
    // Built on the first call, so a report made during static initialisation still finds a
    // reporter.
    static ErrorReporter reporter = ShowErrorBox;
    return reporter;
}

}  // namespace

void ReportApplicationError(const QString& message) { CurrentReporter()(message); }

namespace {

struct FileErrorState {
    bool Reported = false;
    bool SessionEnding = false;
};

FileErrorState& FileErrors() {
    static FileErrorState state;
    return state;
}

}  // namespace

void ReportFileError(const QString& message) {
    FileErrorState& state = FileErrors();
    if (state.Reported || state.SessionEnding) {
        std::fprintf(stderr, "sumwright: %s\n", qPrintable(message));
        Trace("file error: standard error");
        return;
    }
    // Set before reporting: the message box runs its own event loop, and a second file error
    // arriving there must already find the flag and go to standard error.
    state.Reported = true;
    Trace("file error: reported");
    ReportApplicationError(message);
}

void SetSessionEnding() { FileErrors().SessionEnding = true; }

ErrorReporter SetApplicationErrorReporter(ErrorReporter reporter) {
    // The moved-from function is left in an unspecified state, so the next line has to assign it
    // before anyone reports.
    ErrorReporter previous = std::move(CurrentReporter());
    CurrentReporter() = reporter ? std::move(reporter) : ErrorReporter(ShowErrorBox);
    return previous;
}

}  // namespace sw
