#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program lives on after Close: the time from the close request
# (Alt+F4, which openbox turns into the window's close) to the end of the
# process, under Xvfb with openbox, in these cases:
#   plain        nothing copied
#   copied       a result copied to the clipboard (Ctrl+C), no clipboard manager
#   manager      a result copied, with a clipboard manager (sw_clipboard_manager)
#                that takes the clipboard over at the end
#   stuck        a result copied, with a clipboard manager that does not answer
#                (stopped with SIGSTOP), as a busy or hung one
#   tray         nothing copied, with a notification area (trayer) holding the icon
# ROUNDS rounds each (default 5), each time in ms, then the median. The time
# includes starting xdotool for the key (a few ms).
#   bench/close-time.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath "${1:-build/release}")
label=close-time
source bench/common.sh
build_release_target sumwright
build_release_target sw_clipboard_text
build_release_target sw_clipboard_manager
program=$build/app/sumwright
export SW_CLIPBOARD_TEXT=$build/tests/e2e/sw_clipboard_text
manager_tool=$build/tests/e2e/sw_clipboard_manager
export SUMWRIGHT_VERSION=${SUMWRIGHT_VERSION:-$(sed -n 's/^set(SUMWRIGHT_VERSION "\(.*\)")$/\1/p' CMakeLists.txt)}

source tests/e2e/lib.sh
e2e_require Xvfb xwininfo xdotool openbox trayer
e2e_start_xvfb
e2e_start_window_manager
e2e_install_program "$program"

# Starts the program and waits until its window is on the screen.
start_and_wait() {
  e2e_start_program
  main_id=$(e2e_wait_window) || exit 1
  e2e_wait_for 100 e2e_window_mapped "$main_id" || e2e_fail "the window was not mapped"
}

# Sends the close and prints the milliseconds until the process ended.
close_and_time() {
  xdotool windowfocus --sync "$main_id" || e2e_fail "cannot focus the window"
  local started status
  started=$(date +%s%N)
  xdotool key alt+F4
  wait "$E2E_PROGRAM_PID"
  status=$?
  echo $((($(date +%s%N) - started) / 1000000))
  E2E_PROGRAM_PID=
  [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status"
}

start_manager() {
  e2e_spawn "$E2E_WORK/manager.log" "$manager_tool"
  manager_pid=${e2e_pids[-1]}
  e2e_wait_for 100 grep -q ready "$E2E_WORK/manager.log" || e2e_fail "the clipboard manager did not start"
}
stop_manager() {
  kill -CONT "$manager_pid"
  kill "$manager_pid" && { wait "$manager_pid" 2>/dev/null; true; }
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

round() {
  local case=$1
  case $case in
    manager | stuck) start_manager ;;
  esac
  start_and_wait
  case $case in
    copied | manager | stuck) e2e_evaluate_expecting "$main_id" "$round*7" $((round * 7)) >/dev/null ;;
    tray) e2e_wait_for 100 e2e_tray_icon >/dev/null || e2e_fail "no icon in the notification area" ;;
  esac
  [ "$case" = stuck ] && kill -STOP "$manager_pid"
  close_and_time
  case $case in
    manager | stuck) stop_manager ;;
  esac
}

for case in ${CASES:-plain copied manager stuck tray}; do
  [ "$case" = tray ] && e2e_start_tray
  times=()
  for ((round = 1; round <= ${ROUNDS:-5}; round++)); do
    times+=("$(round "$case")") || exit 1
  done
  echo "$case: ${times[*]} ms; median $(printf '%s\n' "${times[@]}" | median) ms"
done
