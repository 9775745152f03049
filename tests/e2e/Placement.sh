#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window lies on a real desktop: a 1280x800 screen, a window manager
# that draws frames and a tray that reserves a strip at the top.
#  1. On a clean start the whole frame lies inside the work area.
#  2. Restarts give back the same frame, place and size, and the settings
#     file holds the same bounds each time.
#  3. A saved place outside every screen comes back inside the work area.
#  4. At QT_SCALE_FACTOR 1.5 and 2 the default window fits the work area.
#   Placement.sh <sumwright>
# Window managers: openbox xfwm4
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xprop xdotool trayer
e2e_start_xvfb 1280x800
e2e_start_window_manager
e2e_start_tray
e2e_install_program "$program"
read -r work_x work_y work_w work_h < <(e2e_work_area)
echo "$E2E_WINDOW_MANAGER, work area $work_x $work_y ${work_w}x$work_h"

frame=
# The main window's frame once the window manager has framed it.
framed() {
  local id
  id=$(xdotool search --onlyvisible --name "^$E2E_TITLE" 2>/dev/null | head -n 1)
  [ -n "$id" ] && [ -n "$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')" ] || return 1
  frame=$(e2e_frame_of "$id")
}
inside_work_area() {
  framed || return 1
  local x y w h
  read -r x y w h <<<"$frame"
  [ "$x" -ge "$work_x" ] && [ "$y" -ge "$work_y" ] &&
    [ $((x + w)) -le $((work_x + work_w)) ] && [ $((y + h)) -le $((work_y + work_h)) ]
}
# The frame is where it stays: the same in two looks 0.3 s apart.
settled() {
  framed || return 1
  local before=$frame
  sleep 0.3
  framed && [ "$frame" = "$before" ]
}
start_and_settle() {
  e2e_start_program
  e2e_wait_window >/dev/null
  e2e_wait_for 100 settled || e2e_fail "the window was not framed: $(cat "$E2E_WORK/wm.log")"
}
bounds() {
  echo "$(e2e_ini_value MainFormControls FormLeft) $(e2e_ini_value MainFormControls FormTop)" \
    "$(e2e_ini_value MainFormControls FormWidth) $(e2e_ini_value MainFormControls FormHeight)"
}

start_and_settle
e2e_wait_for 50 inside_work_area || e2e_fail "clean start: the frame $frame is not inside the work area"
echo "clean start: frame $frame inside the work area"
first_frame=$frame
e2e_stop_program
first_bounds=$(bounds)

for restart in 1 2 3; do
  start_and_settle
  [ "$frame" = "$first_frame" ] || e2e_fail "restart $restart: frame $frame, before $first_frame"
  e2e_stop_program
  [ "$(bounds)" = "$first_bounds" ] || e2e_fail "restart $restart: saved $(bounds), before $first_bounds"
done
echo "three restarts: frame $first_frame and saved bounds $first_bounds each time"

for place in "3000 -900" "-2000 2000" "1270 790"; do
  read -r left top <<<"$place"
  sed -i "s/^FormLeft=.*/FormLeft=$left/; s/^FormTop=.*/FormTop=$top/" "$E2E_INI"
  start_and_settle
  e2e_wait_for 50 inside_work_area || e2e_fail "saved at $left,$top: the frame $frame is not inside the work area"
  echo "saved at $left,$top: frame $frame inside the work area"
  e2e_stop_program
done

for scale in 1.5 2; do
  rm -f "$E2E_INI"
  export QT_SCALE_FACTOR=$scale
  start_and_settle
  e2e_wait_for 50 inside_work_area || e2e_fail "scale $scale: the frame $frame is not inside the work area"
  echo "scale $scale: frame $frame inside the work area"
  e2e_stop_program
  unset QT_SCALE_FACTOR
done
echo "PASSED"
