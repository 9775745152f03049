#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Decimal Comma option on the real window: "2,5*4" typed and Enter gives
# 10, 1/4 reads 0,25, and the hotkey turns a copied "1,5+1" into "2,5"; the
# settings file keeps the input line with a point.
#   DecimalComma.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xclip
e2e_start_xvfb
e2e_start_window_manager
source "$(dirname "$0")/hotkey-steps.bash"
HOTKEY_MORE_SETTINGS=$'[Options]\nDecimalComma=True\n' hotkey_start_program

e2e_evaluate_expecting "$window" '2,5*4' 10
e2e_evaluate_expecting "$window" '1/4' '0,25'
e2e_evaluate_expecting "$window" '1.5*3' '4,5'

copy '1,5+1'
press_expecting replaced
e2e_wait_for 50 clipboard_is '2,5' || e2e_fail "the hotkey turned '1,5+1' into '$(clipboard)', not 2,5"
echo "hotkey: 1,5+1 became 2,5"

# The text is in the input line (copied back from it) before the program ends.
xdotool windowfocus --sync "$window" && xdotool key --delay 20 ctrl+a BackSpace && xdotool type --delay 20 '0,5+1'
xdotool key --delay 20 ctrl+a ctrl+c
e2e_wait_for 100 clipboard_is '0,5+1' || e2e_fail "the input holds '$(clipboard)', not 0,5+1"
e2e_stop_program
[ "$(e2e_ini_value MainFormControls edtInput.Text)" = '0.5+1' ] ||
  e2e_fail "the settings file keeps the input as '$(e2e_ini_value MainFormControls edtInput.Text)', not 0.5+1"
[ "$(e2e_ini_value Options DecimalComma)" = True ] || e2e_fail "DecimalComma=$(e2e_ini_value Options DecimalComma)"
echo "the settings file keeps 0.5+1 and DecimalComma=True"
