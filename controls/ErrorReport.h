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
// Installs `reporter` (an empty one restores the message box) and returns the previous one.
ErrorReporter SetApplicationErrorReporter(ErrorReporter reporter);

}  // namespace sw
