#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Keep History option on the real window: three expressions, a restart,
# and both panes and Up show them; a history file of random bytes costs the
# history and nothing else.
#   KeepHistory.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xclip
e2e_start_xvfb
e2e_start_window_manager
history="$E2E_PROGRAM_DIR/Sumwright.history"
printf '[Options]\nKeepHistory=True\n[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=7\n' >"$E2E_WORK/settings.ini"
e2e_install_program "$program" "$E2E_WORK/settings.ini"

start() {
  e2e_start_program
  window=$(e2e_wait_window)
  xdotool windowfocus --sync "$window" || e2e_fail "cannot focus the window"
}
# The focus goes into the shown pane with a click; a second click soon after
# would be a double-click, which switches the panes.
click_pane() {
  xdotool mousemove --window "$window" 30 12 click 1 || e2e_fail "xdotool click"
}
# The focused pane's whole text, copied with Ctrl+A and Ctrl+C over a marker
# put on the clipboard first, so that an earlier copy cannot pass for it.
pane_text_is() {
  local expected=$1 step=$2
  printf 'not copied' | xclip -selection clipboard
  e2e_wait_for 50 e2e_clipboard_is 'not copied' || e2e_fail "xclip did not take the clipboard"
  xdotool key --delay 30 ctrl+a ctrl+c || e2e_fail "xdotool key"
  e2e_wait_for 100 e2e_clipboard_is "$expected" || e2e_fail "$step: the pane holds '$(e2e_clipboard_text)'"
  echo "$step: $(printf '%s' "$expected" | tr '\n' ' ')"
}

start
e2e_evaluate_expecting "$window" '2+3' 5
e2e_evaluate_expecting "$window" '7*6' 42
e2e_evaluate_expecting "$window" '1/4' 0.25
e2e_stop_program
[ -s "$history" ] || e2e_fail "no history file beside the settings file"

start
click_pane
pane_text_is $'5\n42\n0.25' "Results after the restart"
xdotool key ctrl+bracketright
pane_text_is $'2+3\n7*6\n1/4' "Entries after the restart"
xdotool key ctrl+Return ctrl+a BackSpace Up ctrl+a ctrl+c
e2e_wait_for 100 e2e_clipboard_is '1/4' || e2e_fail "the first Up recalls '$(e2e_clipboard_text)', not 1/4"
xdotool key Up ctrl+a ctrl+c
e2e_wait_for 100 e2e_clipboard_is '7*6' || e2e_fail "the second Up recalls '$(e2e_clipboard_text)', not 7*6"
echo "Up recalls 1/4, then 7*6"
e2e_stop_program

head -c 8192 /dev/urandom >"$history"
start
e2e_evaluate_expecting "$window" 'rate*6' 42
xdotool key ctrl+bracketleft
click_pane
pane_text_is '42' "a history file of random bytes: the program starts with empty panes"
e2e_stop_program
