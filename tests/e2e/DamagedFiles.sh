#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Damage costs only what is damaged. A history file whose second Entries
# line is Latin-1 (not UTF-8) gives back the other lines; a custom clipboard
# entry and a variable written in Latin-1 keep their letters through a save;
# a custom unit of factor 0, listed first in its category, is refused with
# the units file's warning line, and the category's other units convert.
#   DamagedFiles.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xclip
e2e_start_xvfb
e2e_start_window_manager
printf '[Options]\nKeepHistory=True\n[MainFormControls]\nedtInput.Text=\n[MainFormControls.lbxClipBrd.Items]\nCount=1\nItem0=001caf\xe9\n[CustomVariables.lbxVars.Items]\nCount=1\nItem0=note=\xc4pfel\n' \
  >"$E2E_WORK/settings.ini"
e2e_install_program "$program" "$E2E_WORK/settings.ini"
printf '[Entries]\nCount=3\nItem0=2+3\nItem1=caf\xe9\nItem2=1/4\n[Results]\nCount=2\nItem0=5\nItem1=0.25\n' \
  >"$E2E_PROGRAM_DIR/Sumwright.history"
printf '[Zero]\nnil=0\nzz=1\nkzz=1000\n' >"$E2E_PROGRAM_DIR/SmwCustomUnits.Ini"

e2e_start_program
e2e_wait_for 100 xdotool search --onlyvisible --name '^Warning$' >/dev/null || e2e_fail "no warning about the unit of factor 0"
box=$(xdotool search --onlyvisible --name '^Warning$' | head -n 1)
xdotool windowfocus --sync "$box" && xdotool key Return || e2e_fail "cannot answer the warning"
window=$(e2e_wait_window)
e2e_evaluate_expecting "$window" "2'kzz'" "2000'zz'"

# The Entries pane, copied over a marker.
xdotool key ctrl+bracketright
xdotool mousemove --window "$window" 30 12 click 1 || e2e_fail "xdotool click"
printf 'not copied' | xclip -selection clipboard
e2e_wait_for 50 e2e_clipboard_is 'not copied' || e2e_fail "xclip did not take the clipboard"
xdotool key --delay 30 ctrl+a ctrl+c || e2e_fail "xdotool key"
e2e_wait_for 100 e2e_clipboard_is $'2+3\n1/4\n2\'kzz\'' || e2e_fail "the Entries pane holds '$(e2e_clipboard_text)'"
echo "the history's Latin-1 line is left out alone: Entries holds 2+3, 1/4 and the new line"
e2e_stop_program

grep -aq $'^Item0=001caf\xc3\xa9$' "$E2E_INI" || e2e_fail "the custom clipboard entry lost its letters: $(grep -a Item0 "$E2E_INI")"
grep -aq $'^Item0=note=\xc3\x84pfel$' "$E2E_INI" || e2e_fail "the variable lost its letters: $(grep -a Item0 "$E2E_INI")"
grep -aq $'\xef\xbf\xbd' "$E2E_INI" && e2e_fail "the settings file holds U+FFFD"
echo "the Latin-1 clipboard entry and variable are saved back with their letters"
