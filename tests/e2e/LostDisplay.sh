#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server killed under the running program, before the save that the
# last change asked for: the program saves what it holds and ends with
# status 0. With Keep History on, 6*7 is evaluated (Enter) and "+1" typed
# after it; the copy of the input shows both were handled, and at once the
# X server is killed. The settings file then holds 6*7+1 in the input and
# the history file the evaluation.
#   LostDisplay.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool
e2e_start_xvfb
xvfb_pid=${e2e_pids[0]}
e2e_start_window_manager
printf '[Options]\nKeepHistory=True\n[MainFormControls]\nedtInput.Text=\n' >"$E2E_WORK/settings.ini"
e2e_install_program "$program" "$E2E_WORK/settings.ini"
e2e_start_program
window=$(e2e_wait_window)
e2e_await_trace "state saved: written"
xdotool windowfocus --sync "$window" || e2e_fail "cannot focus the window"
xdotool type --delay 20 '6*7' || e2e_fail "xdotool type"
xdotool key --delay 20 Return || e2e_fail "xdotool key"
xdotool type --delay 20 '+1' || e2e_fail "xdotool type"
xdotool key --delay 20 ctrl+a ctrl+c || e2e_fail "xdotool key"
e2e_wait_for 100 e2e_clipboard_is '6*7+1' || e2e_fail "the input holds '$(e2e_clipboard_text)', not 6*7+1"
kill -KILL "$xvfb_pid"
started=$(date +%s%N)
wait "$E2E_PROGRAM_PID"
status=$?
E2E_PROGRAM_PID=
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$status" -eq 0 ] || e2e_fail "the program ended with status $status when the X server went"
e2e_await_trace "display lost: saving"
echo "X server killed: the program saved and ended with status 0 after $elapsed_ms ms"
[ "$(e2e_ini_value MainFormControls edtInput.Text)" = '6*7+1' ] ||
  e2e_fail "the settings file holds the input '$(e2e_ini_value MainFormControls edtInput.Text)', not 6*7+1"
history="$E2E_PROGRAM_DIR/Sumwright.history"
grep -qx 'Item0=6\*7' "$history" && grep -qx 'Item0=42' "$history" ||
  e2e_fail "the history file lacks the evaluation: $(cat "$history" 2>/dev/null)"
echo "nothing lost: the input 6*7+1 and the history 6*7 = 42 are in the files"
