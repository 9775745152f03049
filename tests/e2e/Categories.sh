#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The unit categories panel in the real program under Xvfb:
# 1. a settings file whose cbxCat0.Tag selects km makes 5'mi' evaluate to
#    8.04672'km' (Enter twice puts the result into the input, Ctrl+C copies it);
# 2. a custom units file with a rejected line shows the warning box while the
#    program starts (found by its title); after OK the program runs and knows
#    the file's good units.
# With SW_SCREENSHOT=<file.png> it also saves a picture of the window showing
# the second of two category pages.
#   Categories.sh <sumwright>   (SW_CLIPBOARD_TEXT and SW_SCREEN_GRAB name the tools)
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool
[ -x "${SW_CLIPBOARD_TEXT:-}" ] || e2e_fail "SW_CLIPBOARD_TEXT does not name the clipboard tool"
e2e_start_xvfb
e2e_start_window_manager

# 1. km chosen by its tag in the settings file.
cat >"$E2E_WORK/km.ini" <<'INI'
[MainFormControls]
cbxCat0.Tag=3
INI
e2e_install_program "$program" "$E2E_WORK/km.ini"
e2e_start_program
window=$(e2e_wait_window)
e2e_evaluate_expecting "$window" "5'mi'" "8.04672'km'"
e2e_stop_program
[ "$(e2e_ini_value MainFormControls cbxCat0.Tag)" = 3 ] || e2e_fail "cbxCat0.Tag is not kept: $(e2e_ini_value MainFormControls cbxCat0.Tag)"

# 2. A custom units file with a rejected line, and three categories to a page.
cat >"$E2E_PROGRAM_DIR/SmwCustomUnits.Ini" <<'INI'
[&Speed]
kn:knots=1
mph:miles per hour=0.868976
-kt:bad knots=1
INI
cat >"$E2E_INI" <<'INI'
[Options]
CategoriesPerPage=3
INI
e2e_start_program
warning_shown() {
  xdotool search --name '^Warning$' >/dev/null 2>&1
}
e2e_wait_for 200 warning_shown || e2e_fail "no warning box titled \"Warning\""
warning=$(xdotool search --name '^Warning$' | head -n 1)
echo "warning box: $(xwininfo -id "$warning" | grep 'xwininfo:')"
xdotool windowfocus --sync "$warning" || e2e_fail "cannot focus the warning box"
xdotool key --delay 20 Return || e2e_fail "xdotool key"
e2e_wait_for 100 eval '! warning_shown' || e2e_fail "the warning box stays after OK"
window=$(e2e_wait_window)
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "the program ended after the warning box"
e2e_evaluate_expecting "$window" "2+3" "5"
e2e_evaluate_expecting "$window" "2'mph'" "1.737952'kn'"

if [ -n "${SW_SCREENSHOT:-}" ]; then
  xdotool windowfocus --sync "$window" && xdotool key ctrl+n
  sleep 1
  read -r x y w h < <(e2e_window_geometry "$window")
  "$SW_SCREEN_GRAB" "$SW_SCREENSHOT" "$x" "$y" "$w" "$h" || e2e_fail "screenshot"
  echo "screenshot: $SW_SCREENSHOT"
fi

e2e_stop_program
echo "PASSED"
