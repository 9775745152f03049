#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A settings file with every size absurd: panel width and splitter at the
# int limits, a 5000-point font, a font height of INT_MIN, window sizes of
# 16 million pixels for all three windows, a list Count beyond the int
# range. The window comes up within 2 s using less than 150 MiB, on the
# screen; the clamped keys are written back with their designed values and
# the custom clipboard's entries are kept.
#   AbsurdSizes.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool
e2e_start_xvfb 1280x1024
e2e_start_window_manager
cat >"$E2E_WORK/settings.ini" <<'EOF'
[MainFormControls]
pnlKeypad.Width=2147483647
spl.Left=-2147483648
dlgFont.FontSize=5000
dlgFont.FontHeight=-2147483648
pmoShortcut.Tag=2147483647
FormHeight=16777215
FormWidth=2147483647
FormTop=-2147483648
FormLeft=2147483647
[MainFormControls.lbxClipBrd.Items]
Count=99999999999
Item0=0017
Item1=0028
[CustomVariables]
FormHeight=16777215
FormWidth=16777215
[AddVarControls]
FormHeight=2147483647
FormWidth=2147483647
EOF
e2e_install_program "$program" "$E2E_WORK/settings.ini"
started=$(date +%s%N)
e2e_start_program
window=$(e2e_wait_window)
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -le 2000 ] || e2e_fail "the window took $elapsed_ms ms to come up"
peak_kib=$(awk '/^VmHWM:/ {print $2}' "/proc/$E2E_PROGRAM_PID/status")
[ "$peak_kib" -le $((150 * 1024)) ] || e2e_fail "the program used $((peak_kib / 1024)) MiB"
read -r x y width height < <(e2e_window_geometry "$window")
[ "$width" -le 1280 ] && [ "$height" -le 1024 ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] ||
  e2e_fail "the window is not on the screen: $x $y $width $height"
echo "window up after $elapsed_ms ms, $((peak_kib / 1024)) MiB at most, at $x $y size ${width}x$height"
xdotool windowfocus --sync "$window" && xdotool key F2 || e2e_fail "cannot open the variables window"
e2e_wait_for 100 xdotool search --onlyvisible --name '^Custom Variables$' >/dev/null || e2e_fail "no variables window"
read -r _ _ vars_width vars_height < <(e2e_window_geometry "$(xdotool search --onlyvisible --name '^Custom Variables$' | head -n 1)")
[ "$vars_width" -le 1280 ] && [ "$vars_height" -le 1024 ] || e2e_fail "the variables window is ${vars_width}x$vars_height"
e2e_stop_program
for key in pnlKeypad.Width dlgFont.FontSize dlgFont.FontHeight pmoShortcut.Tag FormHeight FormWidth; do
  value=$(e2e_ini_value MainFormControls "$key")
  case $key in
    pnlKeypad.Width) [ "$value" -ge 102 ] && [ "$value" -le 1080 ] ;;
    dlgFont.FontSize) [ "$value" -le 72 ] ;;
    dlgFont.FontHeight) [ "$value" -ge -96 ] ;;
    pmoShortcut.Tag) [ "$value" -eq 0 ] ;;
    FormHeight) [ "$value" -le 1024 ] ;;
    FormWidth) [ "$value" -le 1280 ] ;;
  esac || e2e_fail "$key was written back as $value"
done
[ "$(e2e_ini_value CustomVariables FormWidth)" -le 1280 ] || e2e_fail "the variables window's width was kept"
[ "$(e2e_ini_value MainFormControls.lbxClipBrd.Items Item0)" = 0017 ] &&
  [ "$(e2e_ini_value MainFormControls.lbxClipBrd.Items Item1)" = 0028 ] ||
  e2e_fail "the custom clipboard lost its entries: $(sed -n '/lbxClipBrd.Items/,/^\[/p' "$E2E_INI")"
echo "the clamped keys are written back with designed values; the custom clipboard kept its entries"
