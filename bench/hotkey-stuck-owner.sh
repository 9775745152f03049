#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a stuck clipboard owner holds the hotkey: an xclip owns the
# clipboard and is stopped, the hotkey is pressed, and the time runs until
# the next press (on a fresh sum of another owner) has put its result on the
# clipboard. The clipboard read gives up after one second, so about that
# plus the second press. ROUNDS rounds (default 5), each time in ms.
# Under Xvfb with openbox, the end-to-end tests' steps (tests/e2e).
#   bench/hotkey-stuck-owner.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath "${1:-build/release}")
label=hotkey-stuck-owner
source bench/common.sh
build_release_target sumwright
program=$build/app/sumwright

source tests/e2e/lib.sh
e2e_require Xvfb xwininfo xdotool xclip openbox
e2e_start_xvfb
e2e_start_window_manager
source tests/e2e/hotkey-steps.bash
hotkey_start_program

for ((round = 1; round <= ${ROUNDS:-5}; round++)); do
  printf '6*7' >"$E2E_WORK/stuck"
  e2e_spawn "$E2E_WORK/stuck.log" xclip -quiet -selection clipboard -i "$E2E_WORK/stuck"
  stuck=${e2e_pids[-1]}
  e2e_wait_for 50 clipboard_is '6*7' || e2e_fail "the stuck owner's xclip did not take the clipboard"
  kill -STOP "$stuck"
  started=$(date +%s%N)
  press_expecting restored
  copy "$round+1"
  press_expecting replaced
  e2e_wait_for 100 clipboard_is $((round + 1)) || e2e_fail "the press after the stuck one gave '$(clipboard)'"
  echo "round $round: $((($(date +%s%N) - started) / 1000000)) ms"
  kill -CONT "$stuck"
done
e2e_stop_program
