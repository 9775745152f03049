// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's sounds: the hotkey's success and its exclamation as events of
// the freedesktop sound theme, played by libcanberra, which is loaded at the
// first sound so that start-up does not pay for it. Where libcanberra is
// missing or cannot play (no sound server, no sound card, no theme), the X
// bell rings instead.

#include <functional>
#include <string_view>

namespace sw {

enum class TSound { Success, Exclamation };

// The sound theme's event id for `sound`: "complete", "dialog-warning".
std::string_view SoundEventId(TSound sound);

// Plays a theme event; false when it was not played.
using ThemeSoundPlayer = std::function<bool(std::string_view eventId)>;
using BellRinger = std::function<void()>;

// Plays `sound` through `play`, ringing `bell` when `play` fails.
void PlaySound(TSound sound, const ThemeSoundPlayer& play, const BellRinger& bell);
// Plays `sound` through libcanberra, falling back to the X bell.
void PlaySound(TSound sound);
// libcanberra's play of `eventId`, loading the library on first use.
bool PlayThemeSound(std::string_view eventId);

}  // namespace sw
