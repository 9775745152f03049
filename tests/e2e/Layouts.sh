#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keyboard layouts in the real program under Xvfb and openbox: us, de, fr and
# ru (with us as its second group, as Russian keyboards are set up, which is
# where the Latin Ctrl shortcuts come from), each switched with setxkbmap
# before the program starts. In each:
#   the caption names the hotkey Ctrl+Alt+E by the layout's label of the
#   E key ("У" on ru), and the hotkey works there (6*7 on the clipboard
#   becomes 42);
#   "/" typed right after a result goes on from it (Shift+7 on de);
#   a recall chord (Ctrl held over the top-row keys 0 0 1, which type
#   à à & on fr) inserts entry 001, and a store chord (Ctrl+Shift over
#   0 0 2) stores the selection as entry 002;
#   the numeric pad types digits and operators with Num Lock on, and moves
#   the caret (Home, End) with Num Lock off;
#   the hotkey dialog (F3) records Ctrl+Alt on the top-row 1 key as the key
#   49 and names it by the layout's label ("&" on fr).
# The keys are pressed as the keyboard would: xdotool is given the keysym the
# layout has on the physical key, read from the server's keyboard map.
#   Layouts.sh <sumwright>   (SW_CLIPBOARD_TEXT names the clipboard reader)
set -uo pipefail

program=$1
: "${SW_CLIPBOARD_TEXT:?the clipboard reader}"

source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool openbox setxkbmap xmodmap xset xclip
e2e_start_xvfb
e2e_start_window_manager

settings="$E2E_WORK/settings.ini"
cat >"$settings" <<'EOF'
[MainFormControls]
pmoShortcut.Tag=49221
lbxClipBrd.Visible=True
pmoBank.Checked=True
edtInput.Text=
[MainFormControls.lbxClipBrd.Items]
Count=1
Item0=0017
EOF

# The first keysym the current layout gives an X keycode (evdev code + 8).
keysym_of() {
  xmodmap -pke | awk -v code="$1" '$1 == "keycode" && $2 == code { print $4; exit }'
}
# The keysyms of the main keyboard's digit keys, by digit.
digit_key() {
  local keycodes=(19 10 11 12 13 14 15 16 17 18)
  keysym_of "${keycodes[$1]}"
}
num_lock_on() {
  xset q | grep -q 'Num Lock: *on'
}
set_num_lock() {
  local want=$1
  if { [ "$want" = on ] && ! num_lock_on; } || { [ "$want" = off ] && num_lock_on; }; then
    xdotool key Num_Lock || e2e_fail "xdotool key Num_Lock"
  fi
  e2e_wait_for 50 eval "[ $want = on ] && num_lock_on || { [ $want = off ] && ! num_lock_on; }" ||
    e2e_fail "Num Lock did not turn $want"
}

# Holds the modifiers over the digit keys of `number`.
chord() {
  local modifiers=$1 number=$2 keys=() i
  for ((i = 0; i < ${#number}; i++)); do keys+=("$(digit_key "${number:i:1}")"); done
  xdotool keydown $modifiers && xdotool key --delay 30 "${keys[@]}" && xdotool keyup $modifiers ||
    e2e_fail "$layout: the chord $modifiers ${keys[*]}"
}

# Sets $window to the window captioned $title.
find_captioned() {
  local id
  for id in $(xdotool search --name Sumwright 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && { window=$id; return 0; }
  done
  return 1
}

run_layout() {
  layout=$1
  local label=$2
  setxkbmap -layout "$layout" || e2e_fail "setxkbmap -layout $layout"
  [ "$(keysym_of 10)" != "" ] || e2e_fail "$layout: no keyboard map"
  set_num_lock off
  e2e_install_program "$program" "$settings"
  e2e_start_program
  e2e_wait_window >/dev/null
  title="Sumwright ${SUMWRIGHT_VERSION}  (Ctrl+Alt+$label)"
  e2e_wait_for 100 find_captioned ||
    e2e_fail "$layout: no window captioned \"$title\" ($(xdotool search --name Sumwright getwindowname %@))"
  echo "$layout: the caption names the hotkey $label"
  e2e_focus_window "$window"
  sleep 0.5

  # "/" right after a result goes on from it.
  xdotool type --delay 30 '2+3' || e2e_fail "xdotool type"
  xdotool key Return || e2e_fail "xdotool key Return"
  xdotool type --delay 30 '/2' || e2e_fail "xdotool type"
  e2e_enter_expecting 3.5 "$layout, 2+3, Enter, /2 goes on as 2+3/2"

  # Recall 001 (7) over the selected 3.5, then store the result 8 as 002.
  chord ctrl 001
  xdotool type --delay 30 '+1' || e2e_fail "xdotool type"
  e2e_enter_expecting 8 "$layout, Ctrl 0 0 1 recalls 7, +1"
  chord "ctrl shift" 002
  xdotool type --delay 30 '*0+c002*2' || e2e_fail "xdotool type"
  e2e_enter_expecting 16 "$layout, Ctrl+Shift 0 0 2 stores 8, c002*2"

  # The numeric pad with Num Lock on: 4*23 (the keys are named by their
  # Num Lock off keysyms; the server gives the digits).
  set_num_lock on
  xdotool key --delay 30 KP_Left KP_Multiply KP_Down KP_Next || e2e_fail "xdotool key KP"
  e2e_enter_expecting 92 "$layout, Num Lock on, pad 4*23"
  # Num Lock off: 23, Home, 1, End, +1.
  set_num_lock off
  xdotool type --delay 30 '23' || e2e_fail "xdotool type"
  xdotool key --delay 30 KP_Home || e2e_fail "xdotool key KP_Home"
  xdotool type --delay 30 '1' || e2e_fail "xdotool type"
  xdotool key --delay 30 KP_End KP_Add || e2e_fail "xdotool key KP_End KP_Add"
  xdotool type --delay 30 '1' || e2e_fail "xdotool type"
  e2e_enter_expecting 124 "$layout, Num Lock off, 23 pad Home 1 pad End pad + 1"

  # The hotkey, pressed on the E key whatever the layout types there.
  printf '%s' '6*7' | xclip -selection clipboard
  e2e_wait_for 50 e2e_clipboard_is '6*7' || e2e_fail "$layout: xclip did not take the clipboard"
  xdotool key --clearmodifiers "ctrl+alt+$(keysym_of 26)" || e2e_fail "xdotool key the hotkey"
  e2e_wait_for 50 e2e_clipboard_is 42 || e2e_fail "$layout: after the hotkey on 6*7 the clipboard holds '$(e2e_clipboard_text)'"
  echo "$layout: the hotkey turned 6*7 into 42"

  # The hotkey dialog (F3) takes Ctrl+Alt and the top-row 1 key as the key
  # 49 and names it as the layout labels it.
  xdotool key F3 || e2e_fail "xdotool key F3"
  e2e_wait_for 100 eval 'xdotool search --name "^Application Hotkey$" >/dev/null' || e2e_fail "$layout: F3 showed no dialog"
  xdotool key --clearmodifiers "ctrl+alt+$(keysym_of 10)" && sleep 0.3 && xdotool key Return || e2e_fail "xdotool key"
  title="Sumwright ${SUMWRIGHT_VERSION}  (Ctrl+Alt+$3)"
  e2e_wait_for 100 find_captioned ||
    e2e_fail "$layout: no window captioned \"$title\" ($(xdotool search --name Sumwright getwindowname %@))"
  echo "$layout: the hotkey dialog took Ctrl+Alt+$3"

  e2e_stop_program
  [ "$(e2e_ini_value MainFormControls pmoShortcut.Tag)" = 49201 ] ||
    e2e_fail "$layout: pmoShortcut.Tag is $(e2e_ini_value MainFormControls pmoShortcut.Tag), not 49201 (Ctrl+Alt+1)"
  section="MainFormControls.lbxClipBrd.Items"
  entries="$(e2e_ini_value "$section" Count) $(e2e_ini_value "$section" Item0) $(e2e_ini_value "$section" Item1)"
  [ "$entries" = "2 0017 0028" ] || e2e_fail "$layout: the saved entries are: $entries"
}

run_layout us E 1
run_layout de E 1
run_layout fr E '&'
run_layout ru,us У 1
echo PASSED
