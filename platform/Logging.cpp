// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Logging.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sw {

// Information and worse unless QT_LOGGING_RULES says otherwise; the trace is
// off until InstallLogging finds its file.
Q_LOGGING_CATEGORY(lcHotkey, "sumwright.hotkey", QtInfoMsg)
Q_LOGGING_CATEGORY(lcClipboard, "sumwright.clipboard", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPortal, "sumwright.portal", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "sumwright.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAccessibility, "sumwright.accessibility", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTrace, "sumwright.trace", QtWarningMsg)

namespace {

constexpr const char* kTraceCategory = "sumwright.trace";

std::FILE* gTraceFile = nullptr;
QtMessageHandler gPreviousHandler = nullptr;
QLoggingCategory::CategoryFilter gPreviousFilter = nullptr;

void WriteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::strcmp(context.category, kTraceCategory) == 0) {
        const QByteArray line = message.toUtf8();
        WriteTraceEvent(std::string_view(line.constData(), std::size_t(line.size())));
        return;
    }
    gPreviousHandler(type, context, message);
}

// The trace's events are logged exactly when there is a file for them.
void FilterCategory(QLoggingCategory* category) {
    if (gPreviousFilter) gPreviousFilter(category);
    if (std::strcmp(category->categoryName(), kTraceCategory) == 0) category->setEnabled(QtInfoMsg, gTraceFile);
}

}  // namespace

void WriteTraceEvent(std::string_view line) {
    if (!gTraceFile) return;
    // Written through at once: a test reads the file while the program runs.
    std::fwrite(line.data(), 1, line.size(), gTraceFile);
    std::fputc('\n', gTraceFile);
    std::fflush(gTraceFile);
}

void InstallLogging() {
    if (gPreviousHandler) return;
    if (const char* path = std::getenv("SUMWRIGHT_TRACE"); path && *path) {
        gTraceFile = std::fopen(path, "a");
        if (!gTraceFile)
            std::fprintf(stderr, "sumwright: cannot write the trace to %s: %s\n", path, std::strerror(errno));
    }
    gPreviousHandler = qInstallMessageHandler(WriteMessage);
    gPreviousFilter = QLoggingCategory::installFilter(FilterCategory);
}

}  // namespace sw
