#pragma once
// The trace of handled events, for the end-to-end tests: with SUMWRIGHT_TRACE
// naming a file, each Trace call appends one line to it ("hotkey pressed:
// failed"), so that a test can tell that the program handled an event before
// it checks that nothing changed. Without the variable a call costs one test
// of a flag; the variable is read once, at the first call.

#include <string>
#include <string_view>

namespace sw {

bool TraceEnabled();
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
