#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator with the real screen reader: Orca, with every utterance
# recorded, while a user works with the keyboard alone. Each step asserts
# what Orca said: the outcome of Enter first, before anything else.
#   Orca.sh <sumwright>
# Window managers: openbox xfwm4
# Takes turns: screen-reader
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca-steps.bash"
e2e_require Xvfb xwininfo xdotool gsettings xclip
orca_require

# The hotkey Ctrl+Alt+E, and one custom clipboard entry, 007, to recall.
settings="$E2E_WORK/settings.ini"
printf '[MainFormControls]\npmoShortcut.Tag=49221\n[MainFormControls.lbxClipBrd.Items]\nCount=1\nItem0=00742\n' >"$settings"
e2e_start_xvfb 1280x800
e2e_install_program "$program" "$settings"
orca_start
e2e_start_window_manager
e2e_start_program
window=$(e2e_wait_window)
xdotool windowfocus --sync "$window" || e2e_fail "cannot focus the window"
orca_wait_quiet
orca_read_said

orca_step "typing 7+2" type --delay 60 "7+2"
orca_step "7+2 Enter" key Return
orca_expect_first "9" "return"
orca_expect_not_said "7+2 1/0"

orca_step "Enter again" key Return
orca_expect_first "9" "return"

orca_step "typing 1/0" type --delay 60 "1/0"
orca_step "1/0 Enter" key Return
orca_expect_first "Division by zero undefined" "return"
orca_expect_not_said "selected"

# A custom clipboard recall: Ctrl held, 0 0 7 typed, Ctrl released.
orca_step "Ctrl held, 007 typed" keydown ctrl key --delay 60 0 0 7
orca_step "Ctrl released" keyup ctrl
orca_expect_first "42"

# Tab through every control: the panes, the category combos by their
# category and unit, and round to the input line.
orca_step "Tab to the results" key Tab
orca_expect_said "Previous Results read only text"
for row in "Length: m (meters)" "Time: s (seconds)" "Force: N (newtons)" "Angle: deg (degrees)" \
  "Computer Bits: B (bytes)"; do
  orca_step "Tab to ${row%%:*}" key Tab
  orca_expect_said "$row combo box"
done
orca_step "Tab to the input" key Tab
orca_expect_said "Current Expression text"

# A unit change: Shift+Tab to the last category, Up opens its list, Down
# picks the next unit, Enter closes it; End picks the last unit in the
# closed box.
orca_step "Shift+Tab to Computer Bits" key shift+Tab
orca_step "Up opens the list" key Up
orca_step "Down to the next unit" key Down
orca_step "Enter picks it" key Return
orca_expect_said "Computer Bits: KB (kilobytes) combo box"
orca_step "End in the closed box" key End
orca_expect_first "EB (exabytes)"
orca_step "Ctrl+Enter back to the input" key ctrl+Return

# F2, Insert, a variable added: the focus comes back to the list, on it.
orca_step "F2" key F2
orca_expect_said "Custom Variables"
orca_step "Insert" key Insert
orca_expect_said "Custom Variable dialog"
orca_expect_said "Name: text"
orca_step "typing rate" type --delay 60 rate
orca_step "Enter to the value" key Return
orca_expect_said "Value: text"
orca_step "typing 0.07" type --delay 60 0.07
orca_step "Enter adds it" key Return
orca_expect_said "rate = 0.07"
[ "$(xdotool getactivewindow getwindowname)" = "Custom Variables" ] ||
  e2e_fail "after the dialog the active window is \"$(xdotool getactivewindow getwindowname)\""
orca_step "Insert again" key Insert
orca_step "Escape cancels the dialog" key Escape
orca_expect_said "rate = 0.07"
[ "$(xdotool getactivewindow getwindowname)" = "Custom Variables" ] ||
  e2e_fail "after Escape in the dialog the active window is \"$(xdotool getactivewindow getwindowname)\""
# The Menu key opens the list's own menu.
orca_step "the Menu key in the list" key Menu
orca_expect_first "Menu"
orca_expect_said "Add Ins"
orca_step "Escape closes the menu" key Escape
orca_step "Escape closes the variables" key Escape

# Shift+F10 opens the context menu, said as a menu, on its first item with
# its shortcut; check items say whether they are checked; closing a submenu
# says where the focus is back; a menu item chosen by its letter.
orca_step "Shift+F10" key shift+F10
orca_expect_first "Menu" "F10"
orca_expect_said "Font... Ctrl+F"
orca_step "W opens the View menu" key w
orca_expect_said "Stay on Top check box checked"
orca_step "Down" key Down
orca_expect_said "Keypad check box checked"
orca_step "Down" key Down
orca_expect_said "Clipboard check box not checked"
orca_step "Left closes the View menu" key Left
orca_expect_said "View collapsed"
orca_step "Right opens it again" key Right
orca_step "T chooses Stay on Top" key t
orca_expect_said "Stay on Top off"

# Changes of mode by their keys (a result to convert first: while an error
# shows the result format does not change).
orca_step "Ctrl+A, 5+6" key ctrl+a type --delay 60 5+6
orca_step "5+6 Enter" key Return
orca_expect_first "11" "return"
orca_step "Ctrl+H" key ctrl+h
orca_expect_first "Hexadecimal" "left control"
orca_step "Ctrl+D" key ctrl+d
orca_expect_first "Decimal" "left control"
orca_step "Ctrl+U" key ctrl+u
orca_expect_first "Shrunk on" "left control"
orca_step "Ctrl+U again" key ctrl+u
orca_expect_first "Shrunk off" "left control"

# The hotkey dialog reads its instructions and the current hotkey, and each
# combination pressed.
orca_step "F3" key F3
orca_expect_heard "Simply press the keys you wish to use for your new hotkey"
orca_expect_said "Current Hotkey: Ctrl+Alt+E"
orca_step "Tab in the dialog" key Tab
orca_expect_said "New Hotkey: Tab"
orca_step "Shift+F10 in the dialog is a combination" key shift+F10
orca_expect_said "New Hotkey: Shift+F10"
orca_step "Escape cancels" key Escape

# The hotkey while the window is shown: the clipboard's result, or that it
# could not be evaluated.
printf '6*7' | xclip -selection clipboard
orca_step "the hotkey on 6*7" key --clearmodifiers ctrl+alt+e
orca_expect_first "42" "left alt"
printf '6*' | xclip -selection clipboard
orca_step "the hotkey on 6*" key --clearmodifiers ctrl+alt+e
orca_expect_first "not evaluated" "left alt"

e2e_stop_program
echo "PASSED"
