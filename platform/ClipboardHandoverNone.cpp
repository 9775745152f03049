/*
 * Answers NoManager at once, without looking at the clipboard or the limit.
 */
#include "platform/ClipboardHandover.h"

namespace sw {

TClipboardHandover HandClipboardOver(std::chrono::milliseconds) { return TClipboardHandover::NoManager; }

}  // namespace sw
