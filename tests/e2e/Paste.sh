#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pasting into the input line of the real program: a sum of 61,439
# characters is taken whole and gives 30720; a text of 70,000 characters is
# refused whole (the input keeps what it had, the program traces the
# refusal); and Ctrl+V while a clipboard owner that never answers holds the
# clipboard (sw_silent_clipboard_owner) gives up within about a second, and
# the window goes on. A middle click pastes the text last selected (the
# primary selection), and gives up as soon when its owner never answers.
#   Paste.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xclip
[ -x "${SW_SILENT_CLIPBOARD_OWNER:-}" ] || { echo "SKIPPED: the silent clipboard owner was not built (no xcb)"; exit 77; }
e2e_start_xvfb
e2e_start_window_manager
e2e_install_program "$program"
e2e_start_program
window=$(e2e_wait_window)
xdotool windowfocus --sync "$window" || e2e_fail "cannot focus the window"

# Serves the file's text as the clipboard until another program takes it.
serve_clipboard() {
  local file=$1 size
  size=$(wc -c <"$file")
  e2e_spawn "$E2E_WORK/xclip.log" xclip -quiet -selection clipboard -i "$file"
  e2e_wait_for 100 eval '[ "$(e2e_clipboard_text | wc -c)" -eq "$size" ]' || e2e_fail "xclip does not serve the text"
}

{ printf '1'; for ((i = 1; i < 30720; i++)); do printf '+1'; done; } >"$E2E_WORK/sum.txt"
[ "$(wc -c <"$E2E_WORK/sum.txt")" -eq 61439 ] || e2e_fail "the sum is not 61,439 characters"
serve_clipboard "$E2E_WORK/sum.txt"
xdotool key --delay 30 ctrl+a ctrl+v Return Return ctrl+c || e2e_fail "xdotool key"
e2e_wait_for 100 e2e_clipboard_is 30720 || e2e_fail "the pasted sum gives '$(e2e_clipboard_text | head -c 80)', not 30720"
echo "a pasted sum of 61,439 characters gives 30720"

head -c 70000 /dev/zero | tr '\0' '7' >"$E2E_WORK/long.txt"
serve_clipboard "$E2E_WORK/long.txt"
xdotool key --delay 30 ctrl+a ctrl+v || e2e_fail "xdotool key"
e2e_await_trace "input refused: longer than 65536"
xdotool key --delay 30 ctrl+a ctrl+c || e2e_fail "xdotool key"
e2e_wait_for 100 e2e_clipboard_is 30720 || e2e_fail "after the refused paste the input holds '$(e2e_clipboard_text | head -c 80)'"
echo "a paste of 70,000 characters is refused whole; the input keeps 30720"

e2e_spawn "$E2E_WORK/silent.log" "$SW_SILENT_CLIPBOARD_OWNER"
e2e_wait_for 100 grep -q '^owned' "$E2E_WORK/silent.log" || e2e_fail "the silent owner did not take the clipboard"
started=$(date +%s%N)
xdotool key ctrl+v || e2e_fail "xdotool key"
e2e_await_trace "paste read: none"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
grep -q '^request' "$E2E_WORK/silent.log" || e2e_fail "the program did not ask the silent owner"
[ "$elapsed_ms" -le 2000 ] || e2e_fail "Ctrl+V took $elapsed_ms ms with an owner that never answers"
xdotool type --delay 20 '+1' && xdotool key --delay 30 Return Return ctrl+c || e2e_fail "xdotool key"
e2e_wait_for 100 e2e_clipboard_is 30721 || e2e_fail "after the unanswered paste the window gives '$(e2e_clipboard_text | head -c 80)'"
echo "Ctrl+V with an owner that never answers gave up after $elapsed_ms ms; the window goes on"

# The input line lies below the results pane, at a height the font sets: the
# first middle clicks go down the window from inside the pane until one lands
# in the input line, the only field there that pastes.
input_y=
middle_click_at() {
  # XTest takes the move before the click; --sync would wait for a move that
  # never comes when the pointer is there already.
  xdotool mousemove --window "$window" 30 "$1" click 2 || e2e_fail "xdotool middle click"
}
find_input_line() {
  local y
  for ((y = 150; y < 300; y += 6)); do
    middle_click_at "$y"
    e2e_wait_for 5 e2e_next_trace_line "selection paste read" && { input_y=$y; return 0; }
  done
  e2e_fail "no middle click between y 150 and 300 landed in the input line"
}
xdotool key --delay 30 ctrl+a BackSpace || e2e_fail "xdotool key"
printf '6*7' >"$E2E_WORK/selected.txt"
e2e_spawn "$E2E_WORK/primary.log" xclip -quiet -selection primary -i "$E2E_WORK/selected.txt"
e2e_wait_for 100 eval '[ "$(xclip -o -selection primary 2>/dev/null)" = "6*7" ]' || e2e_fail "xclip does not serve the selection"
find_input_line
[ "$E2E_TRACE_LINE" = "selection paste read: text" ] || e2e_fail "the middle click read no selection: $E2E_TRACE_LINE"
xdotool key --delay 30 Return Return ctrl+c || e2e_fail "xdotool key"
e2e_wait_for 100 e2e_clipboard_is 42 || e2e_fail "the middle-clicked selection gives '$(e2e_clipboard_text | head -c 80)', not 42"
echo "a middle click pastes the selected 6*7, which gives 42"

e2e_spawn "$E2E_WORK/silent-primary.log" "$SW_SILENT_CLIPBOARD_OWNER" PRIMARY
e2e_wait_for 100 grep -q '^owned' "$E2E_WORK/silent-primary.log" || e2e_fail "the silent owner did not take the selection"
started=$(date +%s%N)
middle_click_at "$input_y"
e2e_await_trace "selection paste read: none"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
grep -q '^request' "$E2E_WORK/silent-primary.log" || e2e_fail "the program did not ask the silent owner of the selection"
[ "$elapsed_ms" -le 2000 ] || e2e_fail "a middle click took $elapsed_ms ms with an owner that never answers"
xdotool key --delay 30 ctrl+a && xdotool type --delay 20 '1+1' && xdotool key --delay 30 Return Return ctrl+c ||
  e2e_fail "xdotool key"
e2e_wait_for 100 e2e_clipboard_is 2 || e2e_fail "after the unanswered middle click the window gives '$(e2e_clipboard_text | head -c 80)'"
echo "a middle click with an owner that never answers gave up after $elapsed_ms ms; the window goes on"
e2e_stop_program
