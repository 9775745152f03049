#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The custom clipboard in the real program under Xvfb and a window manager. It starts
# with two entries (001 holding 12.5, 002 holding 7.5) and only the list in
# the right-hand panel; then:
#   c001+c002 and Enter gives 20 (Enter again puts it into the input, Ctrl+C
#   copies it for the check);
#   a right click on the list and N (New Entry) stores the selected 20 as
#   entry 000, the lowest free number;
#   Ctrl held while 0 0 2 are typed inserts 7.5 at the caret;
#   Ctrl+Shift held while 0 4 2 are typed stores the selection as entry 042;
#   after SIGTERM the settings file holds the four entries in order.
#   CustomClipboard.sh <sumwright>   (SW_CLIPBOARD_TEXT names the clipboard reader)
set -uo pipefail

program=$1

source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool
[ -x "${SW_CLIPBOARD_TEXT:-}" ] || e2e_fail "SW_CLIPBOARD_TEXT does not name the clipboard reader"
e2e_start_xvfb
e2e_start_window_manager

settings="$E2E_WORK/settings.ini"
cat >"$settings" <<'EOF'
[MainFormControls]
pnlKeys.Visible=False
pmoKeypad.Checked=False
lbxClipBrd.Visible=True
pmoBank.Checked=True
pnlCategories.Visible=False
pmoCats.Checked=False
edtInput.Text=
[MainFormControls.lbxClipBrd.Items]
Count=2
Item0=00112.5
Item1=0027.5
EOF
e2e_install_program "$program" "$settings"
e2e_start_program
window_id=$(e2e_wait_window)
e2e_focus_window "$window_id"

# Enter twice leaves the result selected in the input; Ctrl+C copies it.
xdotool type --delay 30 'c001+c002' || e2e_fail "xdotool type"
e2e_enter_expecting 20 "c001+c002"

# The list fills the right-hand panel; the context menu opens over it while
# the input keeps the focus and its selection.
eval "$(xdotool getwindowgeometry --shell "$window_id")"
xdotool mousemove --window "$window_id" $((WIDTH - 30)) $((HEIGHT / 2)) click 3 || e2e_fail "right click"
e2e_await_trace "context menu: custom clipboard"
xdotool key n || e2e_fail "xdotool key n"
e2e_await_trace "clipboard entry added: 0"

# Recall: Ctrl held through the three digits.
xdotool key --delay 30 End || e2e_fail "xdotool key End"
xdotool type --delay 30 '+' || e2e_fail "xdotool type"
xdotool keydown ctrl && xdotool key --delay 30 0 0 2 && xdotool keyup ctrl || e2e_fail "the Ctrl chord"
e2e_await_trace "chord: recall 2"
e2e_enter_expecting 27.5 "20+ Ctrl 0 0 2"

# Store: the input holds 27.5, selected; Ctrl+Shift held through 0 4 2.
xdotool keydown ctrl shift && xdotool key --delay 30 0 4 2 && xdotool keyup shift ctrl || e2e_fail "the Ctrl+Shift chord"
# The session may end only once the chord has stored the entry.
e2e_await_trace "chord: store 42"

e2e_stop_program
[ -f "$E2E_INI" ] || e2e_fail "no $E2E_INI"
section="MainFormControls.lbxClipBrd.Items"
entries="$(e2e_ini_value "$section" Count) $(e2e_ini_value "$section" Item0) $(e2e_ini_value "$section" Item1)"
entries="$entries $(e2e_ini_value "$section" Item2) $(e2e_ini_value "$section" Item3)"
[ "$entries" = "4 00020 00112.5 0027.5 04227.5" ] || e2e_fail "the saved entries are: $entries"
echo "saved entries: $entries"
echo PASSED
