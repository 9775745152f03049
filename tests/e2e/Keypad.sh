#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The on-screen keypad of the real program under Xvfb, clicked with xdotool:
# 7, Multiply, 6 and Calculate leave the expression 7*6 in the input line;
# Calculate once more puts its result 42 there. The input is read by
# Ctrl+A, Ctrl+C and the clipboard. Runs at any QT_SCALE_FACTOR (the keys'
# places scale with it).
#   Keypad.sh <sumwright>      (SW_CLIPBOARD_TEXT and SW_SCREEN_GRAB name the tools)
# With SW_KEYPAD_SCREENSHOTS=<directory> it also saves pictures of the keypad:
# keypad-up.png, keypad-over.png (the mouse on 5), keypad-down.png (8 held down).
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool
[ -x "${SW_CLIPBOARD_TEXT:-}" ] || e2e_fail "SW_CLIPBOARD_TEXT does not name the clipboard tool"
e2e_start_xvfb
e2e_start_window_manager
e2e_install_program "$program"
e2e_start_program
window_id=$(e2e_wait_window)
scale=${QT_SCALE_FACTOR:-1}

# The window's client area on the screen, in device pixels.
read -r window_x window_y window_width _ < <(e2e_window_geometry "$window_id")
# The keypad is the right-hand panel's top (102 wide, a one-pixel bevel), its
# keys at their places inside it; the places are in the window's own pixels.
keys_left=$(awk -v w="$window_width" -v s="$scale" 'BEGIN { print w / s - 101 }')
keys_top=1
declare -A key_place=(
  [kpB]="0 0 25 25" [kpD]="25 0 25 25" [kpM]="50 0 25 25" [kpS]="75 0 25 25"
  [kp7]="0 25 25 25" [kp8]="25 25 25 25" [kp9]="50 25 25 25" [kpA]="75 25 25 50"
  [kp4]="0 50 25 25" [kp5]="25 50 25 25" [kp6]="50 50 25 25"
  [kp1]="0 75 25 25" [kp2]="25 75 25 25" [kp3]="50 75 25 25" [kpE]="75 75 25 50"
  [kp0]="0 100 50 25" [kpP]="50 100 25 25")
# Prints the screen position of a key's centre.
key_centre() {
  local left top width height
  read -r left top width height <<<"${key_place[$1]}"
  awk -v x0="$window_x" -v y0="$window_y" -v s="$scale" -v kx="$keys_left" -v ky="$keys_top" \
      -v l="$left" -v t="$top" -v w="$width" -v h="$height" \
      'BEGIN { printf "%d %d\n", x0 + s * (kx + l + w / 2), y0 + s * (ky + t + h / 2) }'
}
click_key() {
  # xdotool's mouse goes through XTest like a real one; the pause keeps two
  # clicks from making a double-click.
  xdotool mousemove --sync $(key_centre "$1") click 1 || e2e_fail "xdotool cannot click $1"
  e2e_await_trace "keypad release: click"
  sleep 0.6
}

# The input line's text, copied with Ctrl+A and Ctrl+C over a marker.
input_text_is() {
  e2e_mark_clipboard
  xdotool key --delay 20 ctrl+a ctrl+c || return 1
  e2e_wait_for 50 e2e_clipboard_replaced || return 1
  e2e_clipboard_is "$1"
}
# An empty input copies nothing: an x typed into it must be all it holds.
input_is_empty() {
  xdotool type x || return 1
  input_text_is x || return 1
  xdotool key BackSpace
}
xdotool windowfocus --sync "$window_id" || e2e_fail "cannot focus the window"

if [ -n "${SW_KEYPAD_SCREENSHOTS:-}" ]; then
  [ -x "${SW_SCREEN_GRAB:-}" ] || e2e_fail "SW_SCREEN_GRAB does not name the screen grab tool"
  mkdir -p "$SW_KEYPAD_SCREENSHOTS"
  grab_keypad() {
    sleep 0.5
    local x y
    x=$(awk -v x0="$window_x" -v s="$scale" -v kx="$keys_left" 'BEGIN { printf "%d", x0 + s * (kx - 1) }')
    y=$(awk -v y0="$window_y" -v s="$scale" 'BEGIN { printf "%d", y0 }')
    env -u QT_SCALE_FACTOR "$SW_SCREEN_GRAB" "$SW_KEYPAD_SCREENSHOTS/$1" "$x" "$y" \
      "$(awk -v s="$scale" 'BEGIN { printf "%d", s * 102 }')" "$(awk -v s="$scale" 'BEGIN { printf "%d", s * 127 }')" ||
      e2e_fail "screenshot $1"
  }
  xdotool mousemove --sync 0 0
  grab_keypad keypad-up.png
  xdotool mousemove --sync $(key_centre kp5)
  grab_keypad keypad-over.png
  xdotool mousemove --sync $(key_centre kp8) mousedown 1
  grab_keypad keypad-down.png
  xdotool mousemove --sync 0 0 mouseup 1
  e2e_await_trace "keypad release: outside the key"
  e2e_wait_for 50 input_is_empty || e2e_fail "pressing 8 and releasing it elsewhere typed something"
  echo "screenshots: $SW_KEYPAD_SCREENSHOTS"
fi

for key in kp7 kpM kp6 kpE; do
  click_key "$key"
done
e2e_wait_for 50 input_text_is "7*6" ||
  e2e_fail "after 7, Multiply, 6 and Calculate the input holds '$(e2e_clipboard_text)', not 7*6"
echo "clicked 7, Multiply, 6, Calculate: the input holds 7*6"

click_key kpE
e2e_wait_for 50 input_text_is "42" ||
  e2e_fail "after a second Calculate the input holds '$(e2e_clipboard_text)', not 42"
echo "Calculate again: the input holds 42"

e2e_stop_program
[ "$(e2e_ini_value MainFormControls edtInput.Text)" = "42" ] ||
  e2e_fail "the settings file keeps '$(e2e_ini_value MainFormControls edtInput.Text)' as the input"
echo "PASSED"
