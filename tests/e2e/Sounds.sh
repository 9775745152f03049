#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hotkey's sounds through the desktop's sound theme: Evaluate Clipboard
# asks libcanberra for "complete" when it replaced the clipboard and for
# "dialog-warning" when the expression failed. libcanberra is loaded at the
# first sound, not at start-up. A stand-in libcanberra records the events.
#   Sounds.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xclip
[ -n "${SW_RECORDING_CANBERRA:-}" ] && [ -n "${SW_CLIPBOARD_TEXT:-}" ] ||
  e2e_fail "SW_RECORDING_CANBERRA and SW_CLIPBOARD_TEXT must be set"
e2e_start_xvfb
e2e_install_program "$program"

export SW_SOUND_LOG="$E2E_WORK/sounds.log" LD_LIBRARY_PATH="$SW_RECORDING_CANBERRA${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
e2e_start_program
e2e_wait_window >/dev/null

maps_canberra() { grep -q 'libcanberra' "/proc/$E2E_PROGRAM_PID/maps"; }
copy() { printf '%s' "$1" | xclip -selection clipboard; }
sounds_are() { [ "$(tr '\n' ' ' <"$SW_SOUND_LOG" 2>/dev/null)" = "$1" ]; }
evaluate_clipboard() { "$E2E_PROGRAM_DIR/sumwright" --evaluate-clipboard >>"$E2E_WORK/hand-over.log" 2>&1; }

maps_canberra && e2e_fail "libcanberra was loaded at start-up"
echo "start-up: libcanberra not loaded"

copy "2+3"
evaluate_clipboard || e2e_fail "the press was not handed over"
e2e_wait_for 50 e2e_clipboard_is 5 || e2e_fail "2+3 on the clipboard did not become 5"
e2e_wait_for 50 sounds_are "complete " || e2e_fail "success sounded '$(cat "$SW_SOUND_LOG" 2>/dev/null)'"
maps_canberra || e2e_fail "the sound came from somewhere other than libcanberra"
echo "success: complete"

copy "2*"
evaluate_clipboard || e2e_fail "the second press was not handed over"
e2e_wait_for 50 sounds_are "complete dialog-warning " || e2e_fail "failure sounded '$(cat "$SW_SOUND_LOG")'"
e2e_clipboard_is "2*" || e2e_fail "a failure changed the clipboard"
echo "failure: dialog-warning, clipboard kept"

e2e_stop_program
echo "PASSED"
