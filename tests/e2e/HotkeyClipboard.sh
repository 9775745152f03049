#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad clipboard content never hurts the hotkey: 10 MB of text, binary data
# without text, bytes that are not UTF-8, an empty text, an owner that is
# stuck or vanishes while it is asked, and 100 presses in a second. Each time
# the clipboard is left as it was (or holds the result) and the program
# answers the next press at once.
#   HotkeyClipboard.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xclip cmp
e2e_start_xvfb
e2e_start_window_manager
source "$(dirname "$0")/hotkey-steps.bash"
hotkey_start_program

# The program answers: a fresh sum pressed now is on the clipboard within
# `seconds`, and the press is traced as replaced.
answers_within() {
  local seconds=$1 n=$((RANDOM % 90 + 10))
  copy "$n+1"
  press
  e2e_wait_for $((seconds * 10)) clipboard_is $((n + 1)) || return 1
  e2e_await_trace "hotkey pressed: replaced"
}
# Puts `file` on the clipboard from an xclip of our own, offered as `type`.
copy_file() {
  xclip -selection clipboard -t "$2" -i "$1"
}
same_clipboard() {
  xclip -o -selection clipboard -t "$2" 2>/dev/null | cmp -s - "$1"
}

answers_within 5 || e2e_fail "the first press gave '$(clipboard)'"

head -c 10485760 /dev/zero | tr '\0' '1' >"$E2E_WORK/10MB"
copy_file "$E2E_WORK/10MB" UTF8_STRING
# Too long to evaluate: the press fails.
press_expecting failed
same_clipboard "$E2E_WORK/10MB" UTF8_STRING || e2e_fail "10 MB of text: the clipboard changed"
answers_within 2 || e2e_fail "after 10 MB of text the next press was not answered"
echo "10 MB of text: left as it was, the next press answered"

head -c 4096 /dev/urandom >"$E2E_WORK/binary"
copy_file "$E2E_WORK/binary" application/octet-stream
# xclip hands its bytes out for any target, text included: they do not
# evaluate, so the press fails.
press_expecting failed
same_clipboard "$E2E_WORK/binary" application/octet-stream || e2e_fail "binary data: the clipboard changed"
answers_within 2 || e2e_fail "after binary data the next press was not answered"
echo "binary data: left as it was"

printf '\xff\xfe1+1\x80' >"$E2E_WORK/latin"
copy_file "$E2E_WORK/latin" UTF8_STRING
press_expecting failed
same_clipboard "$E2E_WORK/latin" UTF8_STRING || e2e_fail "bytes that are not UTF-8: the clipboard changed"
answers_within 2 || e2e_fail "after bytes that are not UTF-8 the next press was not answered"
echo "bytes that are not UTF-8: left as they were"

: >"$E2E_WORK/empty"
copy_file "$E2E_WORK/empty" UTF8_STRING
press_expecting restored
[ -z "$(clipboard)" ] || e2e_fail "an empty text: the clipboard holds '$(clipboard)'"
answers_within 2 || e2e_fail "after an empty text the next press was not answered"
echo "an empty text: left as it was"

# A stuck owner: an xclip that owns the clipboard but is stopped, so it never
# answers. The press gives up after its time limit; the next one is answered.
printf '6*7' >"$E2E_WORK/stuck"
e2e_spawn "$E2E_WORK/stuck.log" xclip -quiet -selection clipboard -i "$E2E_WORK/stuck"
stuck=${e2e_pids[-1]}
e2e_wait_for 50 clipboard_is '6*7' || e2e_fail "the stuck owner's xclip did not take the clipboard"
kill -STOP "$stuck"
# The read gives up, as with no text. How long that takes is measured by
# bench/hotkey-stuck-owner.sh.
press_expecting restored
answers_within 4 || e2e_fail "with a stuck clipboard owner the next press was not answered"
kill -CONT "$stuck"
echo "a stuck owner: the read gave up, the next press was answered"

# An owner that vanishes while it is asked: stopped, asked, then killed.
printf '8*9' >"$E2E_WORK/vanish"
e2e_spawn "$E2E_WORK/vanish.log" xclip -quiet -selection clipboard -i "$E2E_WORK/vanish"
vanish=${e2e_pids[-1]}
e2e_wait_for 50 clipboard_is '8*9' || e2e_fail "the vanishing owner's xclip did not take the clipboard"
kill -STOP "$vanish"
press
e2e_await_trace "clipboard read: asked the owner"
kill -KILL "$vanish"
wait "$vanish" 2>/dev/null
e2e_await_trace "hotkey pressed: restored"
answers_within 4 || e2e_fail "after the owner vanished mid-read the next press was not answered"
echo "an owner that vanishes mid-read: the next press answered"

copy '2+3'
xdotool key --clearmodifiers --delay 10 --repeat 100 ctrl+alt+e
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "the program ended under 100 presses"
# The first press puts the result there; each other one finds it and leaves it.
e2e_await_trace "hotkey pressed: replaced"
for ((i = 1; i < 100; i++)); do e2e_await_trace "hotkey pressed: unchanged"; done
e2e_wait_for 50 clipboard_is 5 || e2e_fail "after 100 presses on 2+3 the clipboard holds '$(clipboard)'"
answers_within 3 || e2e_fail "after 100 presses the next press was not answered"
echo "100 presses in a second: the result stays, the program answers"

e2e_stop_program
echo "PASSED"
