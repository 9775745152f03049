#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The copied result outlives the program: closed while it owns the clipboard,
# the program hands the text to the desktop's clipboard manager
# (sw_clipboard_manager, which owns CLIPBOARD_MANAGER), and the clipboard
# still holds the result after the process has ended. A manager that does
# not answer (stopped) does not keep the program from ending; without a
# manager there is nothing to hand over. Closed with Alt+F4 under openbox.
#   ClipboardHandover.sh <sumwright>   (SW_CLIPBOARD_TEXT, SW_CLIPBOARD_MANAGER name the tools)
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool openbox
[ -x "${SW_CLIPBOARD_TEXT:-}" ] || e2e_fail "SW_CLIPBOARD_TEXT does not name the clipboard reader"
[ -x "${SW_CLIPBOARD_MANAGER:-}" ] || { echo "SKIPPED: no sw_clipboard_manager (needs xcb)"; exit 77; }
e2e_start_xvfb
e2e_start_window_manager
e2e_install_program "$program"

start_manager() {
  e2e_spawn "$E2E_WORK/manager.log" "$SW_CLIPBOARD_MANAGER"
  manager_pid=${e2e_pids[-1]}
  e2e_wait_for 100 grep -q '^ready$' "$E2E_WORK/manager.log" ||
    e2e_fail "the clipboard manager did not start: $(cat "$E2E_WORK/manager.log")"
}
# Starts the program, copies `expression`'s result `expected` and closes the
# window as its close box does; waits for the process's end, status 0.
copy_and_close() {
  local expression=$1 expected=$2 window status
  e2e_start_program
  window=$(e2e_wait_window) || exit 1
  e2e_wait_for 100 e2e_window_mapped "$window" || e2e_fail "the window was not mapped"
  e2e_evaluate_expecting "$window" "$expression" "$expected"
  xdotool windowfocus --sync "$window" && xdotool key alt+F4 || e2e_fail "xdotool alt+F4"
  wait "$E2E_PROGRAM_PID"
  status=$?
  E2E_PROGRAM_PID=
  [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status after Close"
}

start_manager
copy_and_close '6*7' 42
e2e_await_trace "clipboard handed over: saved"
grep -qx 'saved 42' "$E2E_WORK/manager.log" || e2e_fail "the manager saved: $(cat "$E2E_WORK/manager.log")"
e2e_clipboard_is 42 || e2e_fail "after the program ended the clipboard holds '$(e2e_clipboard_text)', not 42"
echo "closed with 42 copied: the clipboard manager took it, the clipboard still holds 42"

kill -STOP "$manager_pid"
copy_and_close '5*5' 25
e2e_await_trace "clipboard handed over: no answer"
kill -CONT "$manager_pid"
echo "a clipboard manager that does not answer: the program still ended"

kill "$manager_pid" && wait "$manager_pid" 2>/dev/null
copy_and_close '2+3' 5
e2e_await_trace "clipboard handed over: no manager"
echo "without a clipboard manager: nothing to hand over"
echo "PASSED"
