#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Dead keys in the real program under Xvfb and openbox, on the German and the
# French layout (setxkbmap before the program starts; Qt's compose input
# method turns a dead key and the key after it into one text, which reaches
# the input line as an input-method commit, not as a key press). After 6 and
# Enter the whole input is selected; then:
#   the dead ^ and space compose "^", which goes on from the result: 6^2
#   gives 36;
#   the dead ~ (de's deadtilde variant, AltGr and "+"; fr's oss variant,
#   AltGr and the ^ key) and space compose "~", which goes on too: 6~2 gives
#   1, where "~2" alone would be no expression;
#   a digit typed instead still replaces the result (the control step).
# The keys are pressed as the keyboard would: xdotool is given the keysym the
# layout has on the physical key, read from the server's keyboard map.
#   DeadKeys.sh <sumwright>   (SW_CLIPBOARD_TEXT names the clipboard reader)
set -uo pipefail

program=$1
: "${SW_CLIPBOARD_TEXT:?the clipboard reader}"

source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool openbox setxkbmap xmodmap xclip
e2e_start_xvfb
e2e_start_window_manager
# The compose table is the locale's: C.UTF-8's is the one every UTF-8 locale
# of these layouts shares.
export LC_ALL=C.UTF-8

# The X keycode (evdev code + 8) of the first key whose keysyms include `keysym`.
keycode_of() {
  xmodmap -pke | awk -v sym="$1" '$1 == "keycode" { for (i = 4; i <= NF; i++) if ($i == sym) { print $2; exit } }'
}
# Presses the key that has `keysym` at level 3 (AltGr), with AltGr held.
altgr_key() {
  local code
  code=$(keycode_of "$1")
  [ -n "$code" ] || e2e_fail "$layout: no key has $1"
  xdotool keydown ISO_Level3_Shift key "$code" keyup ISO_Level3_Shift || e2e_fail "$layout: AltGr and the $1 key"
}

# Evaluates 6 once: the input keeps "6", all of it selected. The clipboard
# holds a marker, so that a later copy is known to be new.
six_selected() {
  printf 'marker' | xclip -selection clipboard
  e2e_wait_for 50 e2e_clipboard_is marker || e2e_fail "xclip did not take the clipboard"
  xdotool key --delay 30 ctrl+a BackSpace 6 Return || e2e_fail "xdotool key"
  # Another expression the next time, so that this Enter evaluates again.
  xdotool key --delay 30 ctrl+a BackSpace 1 Return || e2e_fail "xdotool key"
  xdotool key --delay 30 ctrl+a BackSpace 6 Return || e2e_fail "xdotool key"
}

# run_layout LAYOUT VARIANT TILDE: TILDE is "dead" when the variant has a
# dead ~ at level 3, "plain" when its ~ is an ordinary key (a key press,
# which the widget tests cover).
run_layout() {
  layout=$1
  local variant=$2 tilde=$3
  setxkbmap -layout "$layout" ${variant:+-variant "$variant"} || e2e_fail "setxkbmap $layout $variant"
  layout="$layout${variant:+($variant)}"
  [ -n "$(keycode_of dead_circumflex)" ] || e2e_fail "$layout: no dead circumflex in the keyboard map"
  e2e_install_program "$program"
  e2e_start_program
  local window
  window=$(e2e_wait_window)
  e2e_focus_window "$window"
  sleep 0.5

  six_selected
  xdotool key --delay 30 dead_circumflex space 2 || e2e_fail "xdotool key dead_circumflex"
  e2e_enter_expecting 36 "$layout, 6, Enter, dead ^, space, 2 goes on as 6^2"

  six_selected
  if [ "$tilde" = dead ]; then
    altgr_key dead_tilde
    xdotool key --delay 30 space 2 || e2e_fail "xdotool key"
    e2e_enter_expecting 1 "$layout, 6, Enter, dead ~, space, 2 goes on as 6~2"
  fi

  six_selected
  xdotool key --delay 30 7 || e2e_fail "xdotool key 7"
  e2e_enter_expecting 7 "$layout, 6, Enter, 7 replaces the result"
  e2e_stop_program
}

run_layout de "" plain
run_layout de deadtilde dead
run_layout fr "" plain
run_layout fr oss dead
echo PASSED
