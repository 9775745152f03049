#include "platform/Trace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sw {
namespace {

// The trace file, opened for appending at the first call; null when
// SUMWRIGHT_TRACE is unset or the file cannot be opened (said once, on stderr).
std::FILE* TraceFile() {
    static std::FILE* const file = [] {
        const char* path = std::getenv("SUMWRIGHT_TRACE");
        if (!path || !*path) return static_cast<std::FILE*>(nullptr);
        std::FILE* opened = std::fopen(path, "a");
        if (!opened) std::fprintf(stderr, "sumwright: cannot write the trace to %s: %s\n", path, std::strerror(errno));
        return opened;
    }();
    return file;
}

}  // namespace

bool TraceEnabled() { return TraceFile() != nullptr; }

void WriteTraceLine(std::string_view line) {
    std::FILE* file = TraceFile();
    if (!file) return;
    // Written through at once: the test reads the file while the program runs.
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
}

}  // namespace sw
