#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# State kept as it changes, under SIGKILL: 50 runs of the real program, five
# at a time, each under an X server and a window manager of its own. A run
# starts from the same settings file (Keep History on, 6*7 in the input),
# switches Stay on Top off (change A), waits a little more than a second,
# then presses Enter and Ctrl+T together (change B: a history line, Stay on
# Top back on) and is killed at a random moment within 50 ms after B, or
# after a SIGTERM that follows B (the exit's save). Afterwards every file is
# one whole version, never a mix: the settings file holds A with or without
# B, the history file is missing or holds B's line, and A is always kept.
#   KillLoop.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool openbox
base=$E2E_WORK
workers=5
runs_per_worker=10

cat >"$base/seed.ini" <<'EOF'
[Options]
KeepHistory=True
[MainFormControls]
edtInput.Text=6*7
EOF

# The versions a whole save can leave, from runs that end normally.
reference() {
  e2e_start_xvfb
  e2e_start_window_manager
  e2e_install_program "$program" "$base/seed.ini"
  e2e_start_program
  local window
  window=$(e2e_wait_window)
  e2e_await_trace "state saved: written"
  e2e_stop_program
  cp "$E2E_INI" "$base/before.ini"
  [ ! -e "$E2E_PROGRAM_DIR/Sumwright.history" ] || e2e_fail "a history file before any evaluation"
  e2e_start_program
  window=$(e2e_wait_window)
  e2e_await_trace "state saved: written"
  xdotool windowfocus --sync "$window" || e2e_fail "cannot focus the window"
  xdotool key ctrl+t || e2e_fail "xdotool key"
  # Saved within about a second, without an exit.
  e2e_wait_for 15 grep -q '^pmoTop.Checked=False' "$E2E_INI" || e2e_fail "change A is not in the file after 1.5 s"
  cp "$E2E_INI" "$base/with-a.ini"
  xdotool key Return ctrl+t || e2e_fail "xdotool key"
  e2e_wait_for 15 grep -q '^pmoTop.Checked=True' "$E2E_INI" || e2e_fail "change B is not in the file after 1.5 s"
  e2e_wait_for 15 grep -q '=6\*7$' "$E2E_PROGRAM_DIR/Sumwright.history" ||
    e2e_fail "the history file lacks 6*7 after 1.5 s"
  e2e_stop_program
  cp "$E2E_INI" "$base/with-ab.ini"
  cp "$E2E_PROGRAM_DIR/Sumwright.history" "$base/with-b.history" || e2e_fail "no history file after Enter"
  cmp -s "$base/with-a.ini" "$base/with-ab.ini" && e2e_fail "change B left the settings file as it was"
  cmp -s "$base/before.ini" "$base/with-ab.ini" || e2e_fail "Ctrl+T twice does not give the file back:
$(diff "$base/before.ini" "$base/with-ab.ini")"
  grep -q '=6\*7$' "$base/with-b.history" || e2e_fail "the history file lacks 6*7: $(cat "$base/with-b.history")"
}
(
  E2E_WORK="$base/reference"
  E2E_PROGRAM_DIR="$E2E_WORK/program" E2E_INI="$E2E_WORK/program/Sumwright.INI" E2E_TRACE="$E2E_WORK/trace"
  e2e_pids=()
  trap e2e_cleanup EXIT
  mkdir -p "$E2E_WORK"
  reference
) || exit 1
echo "reference versions: before, with A, with A and B"

# One run in the worker's own program folder; prints what it found.
kill_run() {
  local run=$1 window after delay
  rm -rf "$E2E_PROGRAM_DIR" "$E2E_TRACE"
  E2E_TRACE_READ=0
  e2e_install_program "$program" "$base/before.ini"
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime$run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  e2e_start_program
  window=$(e2e_wait_window)
  e2e_await_trace "state saved: written"
  xdotool windowfocus --sync "$window" || e2e_fail "run $run: cannot focus the window"
  xdotool key ctrl+t || e2e_fail "xdotool key"
  # The change must be older than about a second when the kill comes.
  sleep 1.2
  after=$((RANDOM % 2))
  delay=$(printf '0.%03d' $((RANDOM % 51)))
  xdotool key Return ctrl+t || e2e_fail "xdotool key"
  if [ "$after" -eq 1 ]; then
    kill -TERM "$E2E_PROGRAM_PID"
  fi
  sleep "$delay"
  kill -KILL "$E2E_PROGRAM_PID" 2>/dev/null
  wait "$E2E_PROGRAM_PID" 2>/dev/null
  E2E_PROGRAM_PID=
  local settings history
  if cmp -s "$E2E_INI" "$base/with-a.ini"; then settings="A"
  elif cmp -s "$E2E_INI" "$base/with-ab.ini"; then settings="A+B"
  else e2e_fail "run $run (after close: $after, $delay s): the settings file is no whole version:
$(diff "$base/with-a.ini" "$E2E_INI")"
  fi
  if [ ! -e "$E2E_PROGRAM_DIR/Sumwright.history" ]; then history="none"
  elif cmp -s "$E2E_PROGRAM_DIR/Sumwright.history" "$base/with-b.history"; then history="B"
  else e2e_fail "run $run: the history file is no whole version: $(cat "$E2E_PROGRAM_DIR/Sumwright.history")"
  fi
  echo "run $run: killed $delay s after B$([ "$after" -eq 1 ] && echo ' and SIGTERM'): settings $settings, history $history"
}

worker() {
  local number=$1 i
  E2E_WORK="$base/worker$number"
  E2E_PROGRAM_DIR="$E2E_WORK/program" E2E_INI="$E2E_WORK/program/Sumwright.INI" E2E_TRACE="$E2E_WORK/trace"
  e2e_pids=()
  E2E_PROGRAM_PID=
  trap e2e_cleanup EXIT
  trap 'exit 1' TERM
  mkdir -p "$E2E_WORK"
  e2e_start_xvfb
  e2e_start_window_manager
  for ((i = 0; i < runs_per_worker; i++)); do
    kill_run $((number * runs_per_worker + i))
  done
}

worker_pids=()
for ((w = 0; w < workers; w++)); do
  worker "$w" >"$base/worker$w.log" 2>&1 &
  worker_pids+=($!)
  e2e_pids+=($!)
done
failed=0
for ((w = 0; w < workers; w++)); do
  wait "${worker_pids[w]}" || failed=1
  cat "$base/worker$w.log"
done
[ "$failed" -eq 0 ] || e2e_fail "a run found a file that is no whole version (above)"
echo "50 kill runs: every file a whole version, change A always kept"
