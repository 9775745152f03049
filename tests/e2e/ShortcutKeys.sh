#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's shortcuts pressed with xdotool in the real program under Xvfb
# and openbox, from the input line, the Results pane and the custom
# clipboard list: Ctrl+H (hexadecimal), Ctrl+N (next category page), Ctrl+]
# (Entries), Ctrl+T (stay on top off), Ctrl+K (keypad on), Ctrl+G
# (categories off), Ctrl+U (shrunk) and Ctrl+B (clipboard off). Each must
# run its menu item, as the settings file written at the end shows, and none
# may touch the input line's text or the clipboard (with Qt's X11 key
# bindings a line edit's Ctrl+U cuts the whole line to the clipboard).
# The table test (ShortcutTable.sh) presses every shortcut from every control.
#   ShortcutKeys.sh <sumwright>   (SW_CLIPBOARD_TEXT names the clipboard reader)
set -uo pipefail

program=$1
: "${SW_CLIPBOARD_TEXT:?the clipboard reader}"

source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool openbox xclip
e2e_start_xvfb
e2e_start_window_manager

settings="$E2E_WORK/settings.ini"
cat >"$settings" <<'EOF'
[Options]
CategoriesPerPage=2
[MainFormControls]
pnlKeys.Visible=False
pmoKeypad.Checked=False
lbxClipBrd.Visible=True
pmoBank.Checked=True
edtInput.Text=
[MainFormControls.lbxClipBrd.Items]
Count=1
Item0=0017
EOF

put_on_clipboard() {
  printf '%s' "$1" | xclip -selection clipboard
  e2e_wait_for 50 e2e_clipboard_is "$1" || e2e_fail "xclip did not take the clipboard"
}
setting_is() {
  [ "$(e2e_ini_value MainFormControls "$1")" = "$2" ]
}
expect_setting() {
  local value
  value=$(e2e_ini_value MainFormControls "$1")
  [ "$value" = "$2" ] || e2e_fail "from $control: $1 is '$value', not $2"
}

run_from() {
  control=$1
  e2e_install_program "$program" "$settings"
  e2e_start_program
  local window
  window=$(e2e_wait_window)
  e2e_focus_window "$window"
  sleep 0.5
  # 2+3 evaluated: the Results pane holds 5, the input line 2+3.
  xdotool type --delay 30 '2+3' && xdotool key Return || e2e_fail "xdotool"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  case $control in
    memRes)
      # The pane fills the left of the window below the input line; Ctrl+A
      # and Ctrl+C there copy its 5, which shows that it has the focus.
      xdotool mousemove --window "$window" 40 $((HEIGHT / 2)) click 1 && xdotool key --delay 30 ctrl+a ctrl+c ||
        e2e_fail "xdotool"
      e2e_wait_for 50 e2e_clipboard_is 5 || e2e_fail "the click did not focus the Results pane: '$(e2e_clipboard_text)'"
      ;;
    lbxClipBrd)
      # The list fills the right-hand panel while the keypad is hidden.
      xdotool mousemove --window "$window" $((WIDTH - 30)) $((HEIGHT / 2)) click 1 || e2e_fail "xdotool click"
      ;;
  esac
  sleep 0.3
  put_on_clipboard "keep me"
  xdotool key --delay 80 ctrl+h ctrl+n ctrl+bracketright ctrl+t ctrl+k ctrl+g ctrl+u ctrl+b ||
    e2e_fail "xdotool key"
  # The state is saved as it changes: the last key's mark in the file shows
  # that every key was handled, and only then is the clipboard looked at.
  e2e_wait_for 50 setting_is pmoBank.Checked False ||
    e2e_fail "from $control: Ctrl+B was not handled, pmoBank.Checked is '$(e2e_ini_value MainFormControls pmoBank.Checked)'"
  e2e_stop_program
  expect_setting pmoHex.Checked True
  expect_setting nbk.ActivePage Cat1
  expect_setting pmoEnt.Checked True
  expect_setting pmoTop.Checked False
  expect_setting pmoKeypad.Checked True
  expect_setting pmoCats.Checked False
  expect_setting pmoShrunk.Checked True
  expect_setting pmoBank.Checked False
  expect_setting edtInput.Text 2+3
  e2e_clipboard_is "keep me" || e2e_fail "from $control the shortcuts left '$(e2e_clipboard_text)' on the clipboard"
  echo "from $control: every shortcut ran its item; the input and the clipboard are as they were"
}

run_from edtInput
run_from memRes
run_from lbxClipBrd
echo PASSED
