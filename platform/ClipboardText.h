// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard's plain text for the global hotkey, read within a time
// limit: an owner that is stuck, or vanishes while it answers, costs the
// window at most `limit`, never a freeze. Qt's own X11 clipboard waits up to
// five seconds per step and sleeps 50 ms between polls, so on X11 the text is
// asked for on a connection of our own (ClipboardTextX11.cpp); elsewhere Qt's
// clipboard answers (ClipboardTextQt.cpp). CMake picks the file.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace sw {

// The clipboard's text as UTF-8; nullopt when it holds no text or the owner
// did not answer within `limit`. A text longer than `maxBytes` is cut to
// `maxBytes` + 1 bytes, enough to tell that it is too long without taking
// megabytes in.
std::optional<std::string> ReadClipboardText(std::chrono::milliseconds limit, std::size_t maxBytes);
// The same for the text last selected, which a middle click pastes (X11's
// primary selection); nullopt where the desktop keeps none.
std::optional<std::string> ReadSelectionText(std::chrono::milliseconds limit, std::size_t maxBytes);
// Puts `text` on the clipboard; false when the display refused it. A press
// that comes over D-Bus or the single-instance socket, not as an X event, may
// come before Qt has heard of the clipboard's new owner and its time, and the
// X server refuses an owner older than the current one: on X11 the write
// catches up with the server and tries again.
bool WriteClipboardText(const std::string& text);

}  // namespace sw
