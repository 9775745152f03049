// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace of handled events, for the end-to-end tests: each Trace call is
// one event of the log's trace category (Logging.h), which is on when
// SUMWRIGHT_TRACE names a file and writes there ("hotkey pressed: failed"),
// so that a test can tell that the program handled an event before it checks
// that nothing changed. Without the variable a call costs one test of the
// category's flag.

#include "platform/Logging.h"

#include <string>
#include <string_view>

namespace sw {

inline bool TraceEnabled() { return lcTrace().isInfoEnabled(); }
void WriteTraceLine(std::string_view line);

inline void AppendTracePart(std::string& line, std::string_view part) { line += part; }
inline void AppendTracePart(std::string& line, int part) { line += std::to_string(part); }

// One line made of `parts` (texts and numbers), written only when tracing.
template <typename... Parts>
void Trace(const Parts&... parts) {
    if (!TraceEnabled()) return;
    std::string line;
    (AppendTracePart(line, parts), ...);
    WriteTraceLine(line);
}

}  // namespace sw
