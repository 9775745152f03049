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

e2e_start_xvfb 1280x800
e2e_install_program "$program"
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

e2e_stop_program
echo "PASSED"
