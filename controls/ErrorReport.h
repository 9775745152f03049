// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's one error report: a message box with the error's text.
// Component machinery (state storage, links) reports here instead of letting
// an error stop a window from opening or closing. Tests install a reporter
// that records the messages.

#include <QString>

#include <functional>

namespace sw {

using ErrorReporter = std::function<void(const QString& message)>;

void ReportApplicationError(const QString& message);

// Errors of the files the program keeps (a save that failed, a file refused):
// the first of a session goes to the error report; later ones, and every one
// once the session is ending, go to standard error only, so that no stack of
// message boxes can hold up an exit.
void ReportFileError(const QString& message);
// From now on file errors go to standard error only: the session is ending
// (SIGTERM, the display gone) and nobody is there to click a box.
void SetSessionEnding();
// Installs `reporter` (an empty one restores the message box) and returns the previous one.
ErrorReporter SetApplicationErrorReporter(ErrorReporter reporter);

}  // namespace sw
