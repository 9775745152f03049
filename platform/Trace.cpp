#include "platform/Trace.h"

namespace sw {

void WriteTraceLine(std::string_view line) { WriteTraceEvent(line); }

}  // namespace sw
