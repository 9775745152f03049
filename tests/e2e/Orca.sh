#!/usr/bin/env bash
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
e2e_require Xvfb xwininfo xdotool gsettings
orca_require

# One custom clipboard entry, 007, to recall.
settings="$E2E_WORK/settings.ini"
printf '[MainFormControls.lbxClipBrd.Items]\nCount=1\nItem0=00742\n' >"$settings"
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
orca_step "Escape closes the variables" key Escape

e2e_stop_program
echo "PASSED"
