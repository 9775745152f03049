// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Trace.h"

namespace sw {

void WriteTraceLine(std::string_view line) { WriteTraceEvent(line); }

}  // namespace sw
