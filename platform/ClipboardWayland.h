// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard of a Wayland desktop, read and written whatever window has
// the focus. KWin and sway serve their clipboard to XWayland clients only
// while an X11 window is focused; with a Wayland window in focus the X11
// clipboard is empty or stale. Where the compositor offers the wlr
// data-control protocol (zwlr_data_control_manager_v1: KWin 5.27, sway
// 1.7), Debian's wl-clipboard tools speak it for us: `wl-paste` and
// `wl-copy`, each run with a bounded wait. Elsewhere (GNOME, which serves
// X11 clients whatever has the focus) the X11 clipboard stays the way.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace sw {

// True when the session has a Wayland display whose compositor lists
// zwlr_data_control_manager_v1 among its globals and wl-paste and wl-copy
// are installed. Asked once, within `limit`; later calls give the answer.
bool WaylandClipboardOffered(std::chrono::milliseconds limit);

// The Wayland clipboard's text as UTF-8: nullopt when it holds no text
// (only pictures, say) or the tool did not answer within `limit`. A text
// longer than `maxBytes` comes cut to `maxBytes` + 1 bytes.
std::optional<std::string> ReadWaylandClipboard(std::chrono::milliseconds limit, std::size_t maxBytes);
// Puts `text` on the Wayland clipboard; wl-copy stays behind and serves it
// until another program copies. False when wl-copy failed or took longer
// than `limit`.
bool WriteWaylandClipboard(const std::string& text, std::chrono::milliseconds limit);

}  // namespace sw
