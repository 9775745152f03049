# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Steps shared by the hotkey's end-to-end tests (Hotkey.sh, HotkeyClipboard.sh),
# sourced after lib.sh: the program with the hotkey Ctrl+Alt+E (49221) under
# a window manager and, when asked, a notification area (e2e_start_tray); the
# clipboard through xclip, and the hotkey pressed at the X server with xdotool.

# Starts the program with the hotkey and sets $window to its main window.
# HOTKEY_MORE_SETTINGS, when set, is added to the settings file.
hotkey_start_program() {
  local settings="$E2E_WORK/hotkey.ini"
  printf '[MainFormControls]\npmoShortcut.Tag=49221\n%s' "${HOTKEY_MORE_SETTINGS:-}" >"$settings"
  e2e_install_program "$program" "$settings"
  e2e_start_program "$@"
  e2e_wait_window >/dev/null
  # The caption names the hotkey (the splash, gone by now, had the bare name).
  e2e_wait_for 100 hotkey_find_window || e2e_fail "no window captioned \"Sumwright 2.3b  (Ctrl+Alt+E)\""
}
hotkey_find_window() {
  window=$(xdotool search --name '^Sumwright 2\.3b  \(Ctrl\+Alt\+E\)$' | head -n 1)
  [ -n "$window" ]
}

copy() { printf '%s' "$1" | xclip -selection clipboard; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
press() { xdotool key --clearmodifiers ctrl+alt+e; }
# Presses the hotkey and waits until the program has handled the press with
# `outcome` (ignored, restored, replaced, unchanged or failed).
press_expecting() {
  press
  e2e_await_trace "hotkey pressed: $1"
}
shown() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! shown; }
