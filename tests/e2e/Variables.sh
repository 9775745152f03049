#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Custom variables in the real program under Xvfb and a window manager: a
# variable from the settings file resolves before the variables window was
# ever shown; F2 opens the window beside the main window, never
# over it, with no minimise or maximise button; minimised to the tray
# and restored from the tray icon, the main window brings it back, beside
# it again; Ins and the dialog (no
# minimise or maximise button either) add a variable with real keys, Esc
# closes the window and the new variable still resolves; after the session
# ends the settings file holds both variables.
#   Variables.sh <sumwright>   (SW_CLIPBOARD_TEXT names the clipboard reader)
# Window managers: openbox xfwm4
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xprop trayer
[ -x "${SW_CLIPBOARD_TEXT:-}" ] || e2e_fail "SW_CLIPBOARD_TEXT does not name the clipboard reader"

settings="$E2E_WORK/settings.ini"
printf '[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=0.07\n' >"$settings"
e2e_start_xvfb
e2e_start_window_manager
e2e_start_tray
e2e_install_program "$program" "$settings"
e2e_start_program
main_id=$(e2e_wait_window)

# Waits for a window titled exactly `title` and prints its X id.
wait_for_window() {
  local title=$1 id=
  for ((i = 0; i < 100; i++)); do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  e2e_fail "no window titled \"$title\""
}
window_shown() {
  [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]
}

e2e_evaluate_expecting "$main_id" '100*rate' 7

xdotool windowfocus --sync "$main_id" && xdotool key F2 || e2e_fail "xdotool F2"
vars_id=$(wait_for_window "Custom Variables") || exit 1
echo "F2 shows the Custom Variables window"
framed() { [ -n "$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')" ]; }
e2e_wait_for 100 framed "$vars_id" || e2e_fail "the variables window was not framed"
beside() {
  ! e2e_frames_overlap "$(e2e_frame_of "$main_id")" "$(e2e_frame_of "$vars_id")"
}
e2e_wait_for 50 beside ||
  e2e_fail "the variables window $(e2e_frame_of "$vars_id") lies over the main window $(e2e_frame_of "$main_id")"
echo "beside the main window: $(e2e_frame_of "$vars_id") and $(e2e_frame_of "$main_id")"
e2e_window_has_no_minimise_maximise "$vars_id" ||
  e2e_fail "the variables window has a minimise or maximise button: $(xprop -id "$vars_id" _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS)"
e2e_window_allows "$vars_id" CLOSE || e2e_fail "the variables window offers no close: $(xprop -id "$vars_id" _NET_WM_ALLOWED_ACTIONS)"
echo "the variables window has a close button but neither minimise nor maximise"

# The minimise button hides the main window behind its tray icon, and the
# variables window with it; a double-click on the icon brings both back.
xdotool windowminimize "$main_id" || e2e_fail "xdotool windowminimize"
e2e_wait_for 100 eval '! e2e_window_mapped "$main_id"' || e2e_fail "minimising left the main window on the screen"
e2e_wait_for 100 eval '! window_shown "Custom Variables"' ||
  e2e_fail "the variables window stayed on the screen while the main window is in the tray"
echo "minimised: the main window and the variables window are gone"
e2e_double_click_tray_icon
e2e_wait_for 100 e2e_window_mapped "$main_id" || e2e_fail "a double-click on the tray icon did not restore the main window"
# Closed, the variables window has a new X window when it comes back.
vars_id=$(wait_for_window "Custom Variables") || exit 1
e2e_wait_for 100 framed "$vars_id" || e2e_fail "the variables window came back without a frame"
e2e_wait_for 50 beside ||
  e2e_fail "back from the tray, the variables window $(e2e_frame_of "$vars_id") lies over the main window $(e2e_frame_of "$main_id")"
echo "restored from the tray: the variables window is back beside the main window: $(e2e_frame_of "$vars_id")"

xdotool windowactivate --sync "$vars_id" && xdotool key Insert || e2e_fail "xdotool Insert"
dialog_id=$(wait_for_window "Custom Variable")
e2e_wait_for 100 framed "$dialog_id" || e2e_fail "the dialog was not framed"
e2e_window_has_no_minimise_maximise "$dialog_id" ||
  e2e_fail "the Custom Variable dialog has a minimise or maximise button: $(xprop -id "$dialog_id" _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS)"
xdotool windowfocus --sync "$dialog_id" || e2e_fail "cannot focus the dialog"
xdotool type --delay 20 'tax' && xdotool key Return &&
  xdotool type --delay 20 'rate*100+1' && xdotool key Return || e2e_fail "typing into the dialog"
e2e_wait_for 100 eval '! window_shown "Custom Variable"' || e2e_fail "the dialog did not close"
xdotool windowfocus --sync "$vars_id" && xdotool key Escape || e2e_fail "xdotool Escape"
e2e_wait_for 100 eval '! window_shown "Custom Variables"' || e2e_fail "Esc did not close the window"
echo "added tax=rate*100+1 through the dialog; Esc closed the window"

e2e_evaluate_expecting "$main_id" 'TAX*2' 16

e2e_stop_program
[ "$(e2e_ini_value CustomVariables.lbxVars.Items Count)" = 2 ] || e2e_fail "Count: $(cat "$E2E_INI")"
[ "$(e2e_ini_value CustomVariables.lbxVars.Items Item0)" = "rate=0.07" ] || e2e_fail "Item0: $(cat "$E2E_INI")"
[ "$(e2e_ini_value CustomVariables.lbxVars.Items Item1)" = "tax=rate*100+1" ] || e2e_fail "Item1: $(cat "$E2E_INI")"
[ -n "$(e2e_ini_value CustomVariables FormWidth)" ] || e2e_fail "no [CustomVariables] FormWidth"
[ "$(e2e_ini_value Options StartMinimized)" = 0 ] ||
  e2e_fail "closed while shown after a restore, StartMinimized is '$(e2e_ini_value Options StartMinimized)'"
echo "settings file: rate=0.07 and tax=rate*100+1 in [CustomVariables.lbxVars.Items]"
echo "PASSED"
