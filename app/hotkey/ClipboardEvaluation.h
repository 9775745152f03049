// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clipboard as the hotkey and the tray menu use it: its text read
// within a time limit, an expression on it replaced by its result, and what
// a press of the hotkey does (HotkeyPressStep in HotkeyRules.h).

#include "app/hotkey/HotkeyRules.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace sw {

// The longest a clipboard owner may take to answer before the read gives up.
inline constexpr std::chrono::milliseconds kClipboardReadLimit{1000};

// The clipboard's text; nullopt when it holds none or its owner did not
// answer in time. A text too long to evaluate comes cut, still too long.
std::optional<std::string> ClipboardText();
// Puts the result of `text` on the clipboard with the success sound. A
// failure sounds the exclamation and leaves the clipboard as it was; an error other than
// the engine's goes to the application's error report.
TClipboardOutcome ReplaceClipboardText(const std::string& text, const TEvaluator& evaluate);
// A press of the global hotkey: ignored while the hotkey dialog is open,
// `restore` when the clipboard has no text or already holds its result,
// otherwise the clipboard's expression replaced by its result.
void PressHotkey(bool dialogOpen, const TEvaluator& evaluate, const std::function<void()>& restore);

}  // namespace sw
