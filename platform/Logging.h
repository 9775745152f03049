// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's log: one category per area for the failures the user does
// not see (a key the desktop would not bind, a clipboard that gave no text, a
// portal call that failed, a stored key without its control, an accessibility
// interface that is missing), and a note of the way taken where the desktop
// decides it (the Wayland clipboard's). They go to standard error as Qt writes
// its own ("sumwright.settings: ..."); debug messages only when
// QT_LOGGING_RULES asks for them.
//
// sumwright.trace is the category of the handled events, for the end-to-end
// tests: off unless SUMWRIGHT_TRACE names a file, and then written to that
// file, one line per event ("hotkey pressed: failed"), instead of standard
// error. Trace() in Trace.h writes to it.

#include <QLoggingCategory>

#include <string_view>

namespace sw {

Q_DECLARE_LOGGING_CATEGORY(lcHotkey)
Q_DECLARE_LOGGING_CATEGORY(lcClipboard)
Q_DECLARE_LOGGING_CATEGORY(lcPortal)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcAccessibility)
Q_DECLARE_LOGGING_CATEGORY(lcTrace)

// Opens the trace file that SUMWRIGHT_TRACE names, if any, and routes the
// trace category there; the program calls it first thing. Again it does nothing.
void InstallLogging();

// Appends one event to the trace file, where the trace category's messages
// go. Trace() writes through it directly: Qt hands a message logged while it
// is writing another (from a handler of Qt's own warnings) to standard error.
void WriteTraceEvent(std::string_view line);

}  // namespace sw
