#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Errors while saving never block the exit. The settings folder is read-only
# (as root the program runs as nobody, for whom it is; with the program's
# folder read-only too, the settings live in the configuration folder's
# Sumwright folder, which is the read-only one): the first failed save
# of the session is reported in one box, which is answered; later failures
# (an evaluation with Keep History on) go to standard error only. SIGTERM
# then ends the program within 1 s with status 0 and no box, and the old
# files are intact. A second run gets SIGTERM while the box is still up and
# ends as quickly.
#   ReadOnlyFolder.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool
# The read-only folders must go too.
trap 'chmod -R u+w "$E2E_WORK" 2>/dev/null; e2e_cleanup' EXIT
e2e_start_xvfb
e2e_start_window_manager
printf '[Options]\nKeepHistory=True\n[MainFormControls]\nedtInput.Text=6*7\n[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=7\n' \
  >"$E2E_WORK/settings.ini"

run_as=()
if [ "$(id -u)" -eq 0 ]; then
  e2e_require setpriv
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

start_read_only() {
  [ -d "$E2E_WORK/own" ] && chmod -R u+w "$E2E_WORK/own"
  [ -d "$E2E_PROGRAM_DIR" ] && chmod u+w "$E2E_PROGRAM_DIR"
  rm -rf "$E2E_PROGRAM_DIR" "$E2E_WORK/own"
  e2e_install_program "$program"
  # What the program may write: its lock, its trace and the program's path record.
  mkdir -p "$E2E_WORK/own/runtime" "$E2E_WORK/own/config"
  chmod 700 "$E2E_WORK/own/runtime"
  settings_dir="$E2E_WORK/own/config/Sumwright"
  E2E_INI="$settings_dir/Sumwright.INI"
  E2E_TRACE="$E2E_WORK/own/trace"
  E2E_TRACE_READ=0
  export XDG_RUNTIME_DIR="$E2E_WORK/own/runtime" XDG_CONFIG_HOME="$E2E_WORK/own/config"
  if [ ${#run_as[@]} -gt 0 ]; then
    chmod 755 "$E2E_WORK"
    chown -R nobody:nogroup "$E2E_WORK/own"
  fi
  mkdir -p "$settings_dir"
  cp "$E2E_WORK/settings.ini" "$E2E_INI"
  chmod 644 "$E2E_INI"
  [ ${#run_as[@]} -gt 0 ] && chown root:root "$settings_dir" "$E2E_INI"
  chmod 555 "$E2E_PROGRAM_DIR" "$settings_dir"
  SUMWRIGHT_TRACE="$E2E_TRACE" "${run_as[@]}" "$E2E_PROGRAM_DIR/sumwright" >"$E2E_WORK/program.log" 2>&1 &
  E2E_PROGRAM_PID=$!
  window=$(e2e_wait_window)
  e2e_await_trace "file error: reported"
  e2e_wait_for 100 xdotool search --onlyvisible --name '^Sumwright$' >/dev/null || e2e_fail "no box reports the failed save"
}

# SIGTERM; the program must end within 1 s with status 0, having shown no box since.
terminate_within_a_second() {
  local started status elapsed_ms
  started=$(date +%s%N)
  kill -TERM "$E2E_PROGRAM_PID"
  e2e_wait_for 10 eval '! kill -0 "$E2E_PROGRAM_PID" 2>/dev/null'
  wait "$E2E_PROGRAM_PID"
  status=$?
  elapsed_ms=$((($(date +%s%N) - started) / 1000000))
  E2E_PROGRAM_PID=
  [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status after SIGTERM"
  [ "$elapsed_ms" -le 1000 ] || e2e_fail "the program took $elapsed_ms ms to end after SIGTERM"
  [ "$(grep -c '^file error: reported' "$E2E_TRACE")" -eq 1 ] || e2e_fail "more than one box: $(cat "$E2E_TRACE")"
  grep -q '^session end: closing' "$E2E_TRACE" || e2e_fail "the program did not see the session end"
  cmp -s "$E2E_INI" "$E2E_WORK/settings.ini" || e2e_fail "the settings file changed: $(cat "$E2E_INI")"
  [ ! -e "$settings_dir/Sumwright.history" ] || e2e_fail "a history file appeared"
  ls "$settings_dir" | grep -q '\.tmp' && e2e_fail "a temporary file was left: $(ls "$settings_dir")"
  echo "SIGTERM: ended after $elapsed_ms ms with status 0, old files intact"
}

start_read_only
box=$(xdotool search --onlyvisible --name '^Sumwright$' | head -n 1)
xdotool windowfocus --sync "$box" && xdotool key Return || e2e_fail "cannot answer the box"
xdotool windowfocus --sync "$window" || e2e_fail "cannot focus the window"
xdotool key --delay 20 End Return || e2e_fail "xdotool key"
e2e_await_trace "file error: standard error"
grep -q "^sumwright: Cannot write the file '$settings_dir/" "$E2E_WORK/program.log" ||
  e2e_fail "standard error does not name the file: $(cat "$E2E_WORK/program.log")"
echo "one box for the first failed save; the next failures go to standard error"
terminate_within_a_second

start_read_only
echo "SIGTERM with the box still up"
terminate_within_a_second
