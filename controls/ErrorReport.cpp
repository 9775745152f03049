/*
 * Sends error texts to one replaceable function, held in a static that is created on first use.
 */
#include "controls/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace sw {

namespace {

void ShowErrorBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
}

ErrorReporter& CurrentReporter() {
    static ErrorReporter reporter = ShowErrorBox;
    return reporter;
}

}  // namespace

void ReportApplicationError(const QString& message) { CurrentReporter()(message); }

ErrorReporter SetApplicationErrorReporter(ErrorReporter reporter) {
    ErrorReporter previous = std::move(CurrentReporter());
    // The slot is never left empty, so ReportApplicationError can call it without a check.
    CurrentReporter() = reporter ? std::move(reporter) : ErrorReporter(ShowErrorBox);
    return previous;
}

}  // namespace sw
