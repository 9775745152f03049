#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb from a temporary program directory, so
# that its settings file is written there: finds its window, checks that a
# second start ends at once with status 0, types 2+3 and Enter twice into the
# input line (the input then holds the result 5, which Ctrl+C copies);
# Ctrl+T switches Stay on Top off and on through the window manager, on the
# same X window, never unmapped; F3's hotkey dialog asks for neither a
# minimise nor a maximise button; ends the session with SIGTERM and reads the
# settings file the program wrote.
#   MainWindow.sh <sumwright>, with SW_SCREEN_GRAB and SW_CLIPBOARD_TEXT set
# With SW_SCREENSHOT=<file.png> it also saves a picture of the window's area.
# Window managers: openbox xfwm4
set -uo pipefail

program=$1
grab=$SW_SCREEN_GRAB

source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xprop
work=$E2E_WORK
e2e_start_xvfb
e2e_start_window_manager
e2e_install_program "$program"

fail() { e2e_fail "$@"; }
wait_for() { e2e_wait_for "$@"; }
window_count() { e2e_window_count; }

e2e_start_program
e2e_wait_window >/dev/null
echo "window: $(xwininfo -root -tree | grep "\"$E2E_TITLE\"")"

timeout 30 "$work/program/sumwright" >"$work/second.log" 2>&1
second_status=$?
[ "$second_status" -eq 0 ] || fail "second start ended with status $second_status: $(cat "$work/second.log")"
# The first instance has answered the start before its windows are counted.
e2e_await_trace "start answered: no request"
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || fail "the first instance ended"
[ "$(window_count)" -eq 1 ] || fail "expected one window, found $(window_count)"
echo "second start: status 0, one window"

# Keys go through the X server (XTest) to the window that has the input focus.
window_id=$(xdotool search --name '^Sumwright 2\.3b$' | head -n 1)
[ -n "$window_id" ] || fail "xdotool finds no window titled \"$E2E_TITLE\""
xdotool windowfocus --sync "$window_id" || fail "cannot focus the window"
xdotool type --delay 20 '2+3' || fail "xdotool type"
xdotool key --delay 20 Return Return ctrl+c || fail "xdotool key"
# The copy comes after both Enters, so once the clipboard holds 5 the keys
# have all been handled.
wait_for 100 e2e_clipboard_is 5 || fail "after 2+3 and Enter twice the copied input is '$(e2e_clipboard_text)', not 5"
echo "typed 2+3, Enter, Enter: the input holds 5"

above() { xprop -id "$window_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
mapped() { xwininfo -id "$window_id" 2>/dev/null | grep -q 'Map State: IsViewable'; }
e2e_wait_for 50 above || fail "the window does not stay on top: $(xprop -id "$window_id" _NET_WM_STATE)"
xdotool key ctrl+t || fail "xdotool ctrl+t"
e2e_wait_for 50 eval '! above' || fail "Ctrl+T left the window on top"
mapped || fail "Ctrl+T unmapped the window"
[ "$(xdotool search --name '^Sumwright 2\.3b$' | head -n 1)" = "$window_id" ] || fail "Ctrl+T made a new X window"
xdotool key ctrl+t || fail "xdotool ctrl+t"
e2e_wait_for 50 above || fail "Ctrl+T again did not put the window on top"
echo "Ctrl+T: Stay on Top off and on through _NET_WM_STATE_ABOVE, the same window $window_id, still mapped"

xdotool key F3 || fail "xdotool F3"
hotkey_dialog=
hotkey_dialog_shown() {
  hotkey_dialog=$(xdotool search --onlyvisible --name '^Application Hotkey$' 2>/dev/null | head -n 1)
  [ -n "$hotkey_dialog" ] && [ -n "$(xprop -id "$hotkey_dialog" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= *//p')" ]
}
e2e_wait_for 100 hotkey_dialog_shown || fail "F3 shows no hotkey dialog"
e2e_window_has_no_minimise_maximise "$hotkey_dialog" ||
  fail "the hotkey dialog has a minimise or maximise button: $(xprop -id "$hotkey_dialog" _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS)"
xdotool key Escape || fail "xdotool Escape"
e2e_wait_for 50 eval '! hotkey_dialog_shown' || fail "Escape did not close the hotkey dialog"
echo "F3: the hotkey dialog has neither a minimise nor a maximise button; Escape closes it"

if [ -n "${SW_SCREENSHOT:-}" ]; then
  sleep 1
  read -r x y w h < <(e2e_window_geometry "$window_id")
  "$grab" "$SW_SCREENSHOT" "$x" "$y" "$w" "$h" || fail "screenshot"
  echo "screenshot: $SW_SCREENSHOT"
fi

e2e_stop_program

ini=$E2E_INI
[ -f "$ini" ] || fail "no $ini"
section_keys() {
  awk -v section="[$1]" '/^\[/ { inside = ($0 == section); next } inside && /=/ { sub(/=.*/, ""); print }' "$ini"
}
options=$(section_keys Options | sort | tr '\n' ' ')
[ "$options" = "CategoriesPerPage CustomCategoriesFile DecimalComma EachesSize KeepHistory ScientificNotation StartMinimized " ] ||
  fail "[Options] holds: $options"
bounds=$(section_keys MainFormControls | grep '^Form' | tr '\n' ' ')
[ "$bounds" = "FormHeight FormWidth FormTop FormLeft " ] || fail "[MainFormControls] bounds: $bounds"
grep -qx "CustomCategoriesFile=$work/program/SmwCustomUnits.Ini" "$ini" || fail "CustomCategoriesFile: $(grep Custom "$ini")"
input=$(awk '/^\[/ { inside = ($0 == "[MainFormControls]"); next } inside && /^edtInput\.Text=/' "$ini")
[ "$input" = "edtInput.Text=5" ] || fail "[MainFormControls] holds '$input', not edtInput.Text=5"
grep -q "$work/program/sumwright" "$work/config/Ostrel/Calculator.conf" ||
  fail "the program's path is not recorded in Ostrel/Calculator"
echo "settings file: [Options] $options; [MainFormControls] $bounds, $input"
echo "PASSED"
