// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClipboardHandover.h"

namespace sw {

TClipboardHandover HandClipboardOver(std::chrono::milliseconds) { return TClipboardHandover::NoManager; }

}  // namespace sw
