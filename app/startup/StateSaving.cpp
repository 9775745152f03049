// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/StateSaving.h"

#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "platform/Trace.h"
#include "util/Exception.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <exception>

namespace sw {
namespace {

// What the user does: every change of the state starts with one of these.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::InputMethod: return true;
        default: return false;
    }
}

// What a window does, also when the window manager does it.
bool IsWindowChange(QObject* watched, QEvent::Type type) {
    switch (type) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide: break;
        default: return false;
    }
    // Child widgets get these events as well, on every layout; only top-level windows count.
    const auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && widget->isWindow();
}

}  // namespace

TStateSaving::TStateSaving(TQelIniFileStore& store, std::function<void(TSaveKind)> writeSections,
                           std::function<void()> saveHistory, QObject* parent)
    : QObject(parent), FStore(store), FWriteSections(std::move(writeSections)), FSaveHistory(std::move(saveHistory)) {
    FTimer.setSingleShot(true);
    FTimer.setInterval(kDelayMs);
    connect(&FTimer, &QTimer::timeout, this, [this] { SaveNow(); });
    // A filter on the application object sees the events of all windows, so none has to register.
    // The application must exist before this object is built.
    QCoreApplication::instance()->installEventFilter(this);
}

void TStateSaving::Schedule() {
    // A running timer is left alone: after asks at 0, 200 and 400 ms the save still comes at 500.
    // Restarting it would put the save off for as long as the user keeps typing.
    if (FEnabled && !FTimer.isActive()) FTimer.start();
}

bool TStateSaving::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (IsUserInput(type) || IsWindowChange(watched, type)) Schedule();
    // Events are only observed here; the base class returns false, so they go on to their
    // receivers.
    return QObject::eventFilter(watched, event);
}

void TStateSaving::SaveNow(TSaveKind kind) {
    if (!FEnabled) return;
    // A message box of a failed save runs events, and with them the timer.
    if (FSaving) {
        // The ask is kept for later instead of opening the store a second time inside the running
        // save.
        Schedule();
        return;
    }
    FSaving = true;
    // This save covers any ask still waiting.
    FTimer.stop();
    const char* outcome = "written";
    try {
        FStore.Open();
        try {
            FWriteSections(kind);
        } catch (...) {
            // Sections written before the failure must not reach the file, so the store is closed
            // without writing. The outer handler then reports the error, as it does when Close
            // itself fails.
            FStore.CloseWithoutWriting();
            throw;
        }
        FStore.Close();
    } catch (const std::exception& error) {
        outcome = "failed";
        ReportFileError(QString::fromUtf8(error.what()));
    }
    // The history has a try of its own, so failed settings do not keep it from being saved.
    try {
        FSaveHistory();
    } catch (const std::exception& error) {
        outcome = "failed";
        ReportFileError(QString::fromUtf8(error.what()));
    }
    // Cleared only after both reports, since either may run events that call SaveNow again.
    FSaving = false;
    Trace("state saved: ", outcome);
}

}  // namespace sw
