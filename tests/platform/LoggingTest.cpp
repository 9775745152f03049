// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The log's categories and the trace among them: with SUMWRIGHT_TRACE naming
// a file, each traced event is a line of that file and never reaches standard
// error, while the other categories' warnings go on to Qt's writer as before.
// The log is installed once per process, so one test covers it.
#include "platform/Logging.h"
#include "platform/Trace.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace sw {
namespace {

// What reaches the writer that was in place before the log: standard error.
QStringList* gWritten = nullptr;
QtMessageHandler gWriter = nullptr;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (gWritten) gWritten->append(QString::fromUtf8(context.category) + ": " + message);
    gWriter(type, context, message);
}

TEST(Logging, TraceIsTheCategoryOfHandledEventsWrittenToItsFile) {
    EXPECT_FALSE(TraceEnabled()) << "without the log installed nothing is traced";
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath("trace");
    ASSERT_EQ(::setenv("SUMWRIGHT_TRACE", path.toLocal8Bit().constData(), 1), 0);
    QStringList written;
    gWritten = &written;
    gWriter = qInstallMessageHandler(Record);
    InstallLogging();
    ::unsetenv("SUMWRIGHT_TRACE");

    EXPECT_TRUE(TraceEnabled());
    Trace("hotkey pressed: ", "replaced");
    Trace("chord: store ", 42);
    qCInfo(lcTrace) << "logged through the category";
    qCWarning(lcHotkey) << "cannot take the hotkey";
    qCDebug(lcHotkey) << "not written: below the categories' level";
    gWritten = nullptr;

    QFile trace(path);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(trace.readAll()),
              "hotkey pressed: replaced\nchord: store 42\nlogged through the category\n");
    EXPECT_EQ(written, QStringList({"sumwright.hotkey: cannot take the hotkey"}));
    for (const QLoggingCategory* category :
         {&lcHotkey(), &lcClipboard(), &lcPortal(), &lcSettings(), &lcAccessibility()})
        EXPECT_TRUE(category->isWarningEnabled()) << category->categoryName();
}

}  // namespace
}  // namespace sw
