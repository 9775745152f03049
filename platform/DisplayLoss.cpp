// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayLoss.h"

#include "platform/Trace.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace sw {
namespace {

// The warning Qt's xcb layer gives just before it ends the process.
constexpr QLatin1StringView kConnectionBroke("The X11 connection broke");

std::function<void()>& LastSave() {
    static std::function<void()> save;
    return save;
}

QtMessageHandler previousHandler = nullptr;

// The earlier handler runs first, so the warning is still reported although the process may end
// below.
void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
    const QCoreApplication* application = QCoreApplication::instance();
    if (!message.startsWith(kConnectionBroke) || !application || QThread::currentThread() != application->thread())
        return;
    static bool ending = false;
    // Set before the save starts: should the save raise the warning again, that nested call
    // returns here instead of saving twice.
    if (std::exchange(ending, true)) return;
    Trace("display lost: saving");
    if (LastSave()) LastSave()();
    // _exit skips exit handlers and leaves stdio buffers unwritten, so they are flushed by hand.
    std::fflush(nullptr);
    ::_exit(0);
}

}  // namespace

void OnDisplayLost(std::function<void()> lastSave) {
    LastSave() = std::move(lastSave);
    // Runs once: installed twice, HandleMessage would become its own previousHandler and call
    // itself without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(HandleMessage);
        return true;
    }();
    (void)installed;
}

}  // namespace sw
