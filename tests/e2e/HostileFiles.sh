#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Only regular files are read or replaced. In place of each of the three
# files the program reads (Sumwright.INI, Sumwright.history with Keep History
# on, SmwCustomUnits.Ini) the test puts a FIFO, a device node made with
# mknod in its own folder (a copy of the null device; as root only), a
# symbolic link to that node, or a dangling link; in place of the settings
# and the history a file the program may not read (mode 000; as root the
# program runs without its right to read any file). Each time the program
# comes up without blocking, says so once in a box (answered here), takes an
# evaluation, ends with status 0 after SIGTERM, and leaves the thing in the
# file's place as it was; the other files are saved as usual.
#   HostileFiles.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool
e2e_start_xvfb
e2e_start_window_manager
printf '[Options]\nKeepHistory=True\n[MainFormControls]\nedtInput.Text=\n' >"$E2E_WORK/settings.ini"
nodes="$E2E_WORK/nodes"
mkdir -p "$nodes"
can_mknod=0
mknod "$nodes/null" c 1 3 2>/dev/null && can_mknod=1

# Answers the box titled `title` that the program shows.
answer_box() {
  local title=$1 box
  e2e_wait_for 100 xdotool search --onlyvisible --name "^$title\$" >/dev/null || e2e_fail "no box \"$title\" came"
  box=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
  xdotool windowfocus --sync "$box" && xdotool key Return || e2e_fail "cannot answer the box \"$title\""
  e2e_wait_for 100 eval '! xdotool search --onlyvisible --name "^$title\$" >/dev/null' || e2e_fail "the box stays"
}

# What stands at `path`: its kind and, for a link, where it points.
describe() {
  local path=$1
  if [ -L "$path" ]; then echo "link to $(readlink "$path")"
  elif [ -p "$path" ]; then echo "FIFO"
  elif [ -c "$path" ]; then echo "character device $(stat -c '%t:%T' "$path")"
  elif [ -f "$path" ]; then echo "regular file"
  else echo "nothing"
  fi
}

# Starts the program; for an unreadable file, as root, without the rights to
# read and search whatever the permissions say.
start_program_for() {
  if [ "$1" = unreadable ] && [ "$(id -u)" -eq 0 ]; then
    SUMWRIGHT_TRACE="$E2E_TRACE" setpriv --bounding-set -dac_override,-dac_read_search \
      "$E2E_PROGRAM_DIR/sumwright" >"$E2E_WORK/program.log" 2>&1 &
    E2E_PROGRAM_PID=$!
  else
    e2e_start_program
  fi
}

# hostile <file name> <fifo|device|link-to-device|dangling|unreadable> <when the program says so: start|save> <box title>
hostile() {
  local name=$1 kind=$2 when=$3 title=$4 path before window
  rm -rf "$E2E_PROGRAM_DIR" "$E2E_TRACE"
  E2E_TRACE_READ=0
  e2e_install_program "$program" "$E2E_WORK/settings.ini"
  path="$E2E_PROGRAM_DIR/$name"
  rm -f "$path"
  case $kind in
    fifo) mkfifo "$path" ;;
    device) mknod "$path" c 1 3 ;;
    link-to-device) ln -s "$nodes/null" "$path" ;;
    dangling) ln -s "$E2E_WORK/nowhere/$name" "$path" ;;
    unreadable) printf '[Kept]\nAs=written\n' >"$path" && chmod 000 "$path" ;;
  esac
  before=$(describe "$path")
  start_program_for "$kind"
  if [ "$when" = start ]; then
    [ "$title" = Warning ] || e2e_await_trace "file error: reported"
    answer_box "$title"
  fi
  window=$(e2e_wait_window)
  xdotool windowfocus --sync "$window" || e2e_fail "cannot focus the window"
  xdotool type --delay 20 '2+3' || e2e_fail "xdotool type"
  xdotool key --delay 20 Return || e2e_fail "xdotool key"
  if [ "$when" = save ]; then
    e2e_await_trace "file error: reported"
    answer_box "$title"
  fi
  e2e_wait_for 100 e2e_next_trace_line "state saved" || e2e_fail "$name as $kind: no save came"
  e2e_stop_program
  [ "$(describe "$path")" = "$before" ] || e2e_fail "$name as $kind: now $(describe "$path"), was $before"
  if [ "$kind" = unreadable ]; then
    [ "$(stat -c %a "$path")" = 0 ] || e2e_fail "$name as $kind: its mode is now $(stat -c %a "$path")"
    chmod 600 "$path"
    [ "$(cat "$path")" = $'[Kept]\nAs=written' ] || e2e_fail "$name as $kind: written over: $(cat "$path")"
    grep -q "Cannot read the file '$path': Permission denied; it is not written over" "$E2E_WORK/program.log" ||
      e2e_fail "$name as $kind: later saves did not say why on standard error: $(cat "$E2E_WORK/program.log")"
  fi
  [ -e "$nodes/null" ] && [ "$(describe "$nodes/null")" != "character device 1:3" ] && e2e_fail "the node itself changed"
  # The units file's refusal is its warning box; the others are file errors.
  [ "$title" = Warning ] || [ "$(grep -c '^file error: reported' "$E2E_TRACE")" -eq 1 ] || e2e_fail "$name as $kind: not said exactly once: $(cat "$E2E_TRACE")"
  if [ "$name" != Sumwright.INI ]; then
    [ "$(e2e_ini_value MainFormControls edtInput.Text)" = '2+3' ] || e2e_fail "$name as $kind: the settings were not saved"
  fi
  echo "$name as $kind: refused and said once, left as it was ($before)"
}

for name in Sumwright.INI Sumwright.history; do
  hostile "$name" fifo start Sumwright
  hostile "$name" dangling save Sumwright
  hostile "$name" unreadable start Sumwright
  if [ "$can_mknod" -eq 1 ]; then
    hostile "$name" device start Sumwright
    hostile "$name" link-to-device start Sumwright
  fi
done
hostile SmwCustomUnits.Ini fifo start Warning
[ "$can_mknod" -eq 1 ] && hostile SmwCustomUnits.Ini device start Warning
[ "$can_mknod" -eq 1 ] || echo "device nodes skipped: mknod needs root here"
