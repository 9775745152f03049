#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The global hotkey and the tray with the real program and real desktop
# parts under Xvfb: a window manager (minimising), trayer (an XEmbed notification
# area), xclip (the clipboard of another program) and xdotool (the hotkey
# pressed at the X server, as a keyboard would). The hotkey is Ctrl+Alt+E
# (49221) in the settings file.
#   Hotkey.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xprop xdotool xclip trayer
e2e_start_xvfb
e2e_start_window_manager
source "$(dirname "$0")/hotkey-steps.bash"
e2e_start_tray
hotkey_start_program

copy '2+3'
press_expecting replaced
e2e_wait_for 50 clipboard_is 5 || e2e_fail "after Ctrl+Alt+E on 2+3 the clipboard holds '$(clipboard)', not 5"
echo "2+3 and the hotkey: the clipboard holds 5"

xdotool windowminimize "$window"
e2e_wait_for 50 hidden || e2e_fail "minimising left the window on the screen"
icon=$(e2e_tray_icon)
[ -n "$icon" ] || e2e_fail "no icon in the notification area"
echo "minimised: the window is hidden, the icon $icon is in the tray"

# The clipboard holds its own result: the evaluation leaves it, the window comes.
press_expecting unchanged
e2e_wait_for 50 shown || e2e_fail "the second press (the clipboard holds the result) did not bring the window back"
echo "pressed again: the window is back"

copy '2+'
press_expecting failed
clipboard_is '2+' || e2e_fail "after the hotkey on 2+ the clipboard holds '$(clipboard)'"
shown || e2e_fail "the window went away after a failed evaluation"
echo "2+ and the hotkey: the clipboard is left as it was"

xdotool key Num_Lock
copy '4*5'
press_expecting replaced
e2e_wait_for 50 clipboard_is 20 || e2e_fail "with Num Lock on the clipboard holds '$(clipboard)', not 20"
xdotool key Num_Lock
echo "with Num Lock on the hotkey still works"

xdotool windowminimize "$window"
e2e_wait_for 50 hidden || e2e_fail "minimising again left the window on the screen"
icon=$(e2e_tray_icon)
xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 80 1
e2e_wait_for 50 shown || e2e_fail "a double-click on the tray icon did not restore the window"
echo "a double-click on the tray icon restores the window"

# What a desktop's own shortcut settings run where the key cannot be grabbed.
copy '7*6'
timeout 30 "$E2E_PROGRAM_DIR/sumwright" --evaluate-clipboard || e2e_fail "--evaluate-clipboard ended with status $?"
e2e_await_trace "start answered: evaluate-clipboard"
e2e_await_trace "hotkey pressed: replaced"
e2e_wait_for 50 clipboard_is 42 || e2e_fail "after --evaluate-clipboard on 7*6 the clipboard holds '$(clipboard)'"
echo "sumwright --evaluate-clipboard: the running instance put 42 on the clipboard"

xdotool windowminimize "$window"
e2e_wait_for 50 hidden || e2e_fail "minimising before the close left the window on the screen"
e2e_stop_program
[ "$(e2e_ini_value Options StartMinimized)" = 1 ] ||
  e2e_fail "closed while in the tray, StartMinimized is '$(e2e_ini_value Options StartMinimized)'"
[ "$(e2e_ini_value MainFormControls pmoShortcut.Tag)" = 49221 ] || e2e_fail "pmoShortcut.Tag not kept"
echo "closed from the tray: StartMinimized=1, pmoShortcut.Tag=49221"
timeout 30 "$E2E_PROGRAM_DIR/sumwright" --evaluate-clipboard 2>/dev/null && e2e_fail "--evaluate-clipboard with no instance running ended with status 0"
echo "--evaluate-clipboard with no instance running: status 1"
echo "PASSED"
