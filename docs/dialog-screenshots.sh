#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of every window and dialog under Xvfb and openbox, frames
# included: the start-up warning of a damaged units file, the main window,
# the variables window, the Add Variable dialog, the error of a name that
# exists, the hotkey dialog, the splash and the About box, at the scale
# factors given (default 1 2), into OUT (default build/screenshots).
# docs/dialogs/ holds the pictures of the last run at scales 1 and 2.
#   docs/dialog-screenshots.sh [OUT] [SCALE...]     (after ./dev test has built)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
out=$(realpath -m "${1:-$root/build/screenshots}")
shift || true
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 2)
mkdir -p "$out"

# The end-to-end tests' steps: a private X server, openbox, the program in a
# temporary directory, and their cleanup.
export SW_CLIPBOARD_TEXT=$build/tests/e2e/sw_clipboard_text
export SUMWRIGHT_VERSION=$("$build/app/sumwright" --version | sed -n '1s/^sumwright //p')
source "$root/tests/e2e/lib.sh"
e2e_start_xvfb 1280x1024
e2e_start_window_manager

# A window's frame once the window manager has framed it; the pause lets it
# finish drawing before the picture is taken.
grab() {
  local name=$1 id=$2 x y w h
  e2e_wait_for 100 eval "[ -n \"\$(xprop -id $id _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')\" ]"
  sleep 0.6
  read -r x y w h < <(e2e_frame_of "$id")
  QT_SCALE_FACTOR=1 "$build/tests/e2e/sw_screen_grab" "$out/$name-$scale.png" "$x" "$y" "$w" "$h" &&
    echo "$out/$name-$scale.png  $w x $h"
}
find_title() {
  e2e_wait_for 100 eval "[ -n \"\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null)\" ]" || return 1
  xdotool search --onlyvisible --name "^$1\$" | head -n 1
}

for scale in "${scales[@]}"; do
  export QT_SCALE_FACTOR=$scale
  rm -rf "$E2E_PROGRAM_DIR"
  printf '[CustomVariables.lbxVars.Items]\nCount=1\nItem0=rate=0.07\n' >"$E2E_WORK/settings.ini"
  e2e_install_program "$build/app/sumwright" "$E2E_WORK/settings.ini"
  # A units file with a bad line, for the start-up warning.
  printf '[&Speed]\nkn:knots=1\n-kt:bad knots=1\n' >"$E2E_PROGRAM_DIR/SmwCustomUnits.Ini"
  e2e_start_program
  warning=$(find_title Warning) && grab warning "$warning"
  xdotool windowfocus --sync "$warning" key Return
  main=$(e2e_wait_window)
  e2e_evaluate_expecting "$main" '2+3*4' 14 >/dev/null
  xdotool type --delay 20 "5'km'+1'mi'" && xdotool key Return
  grab main "$main"
  xdotool windowfocus --sync "$main" key F2
  vars=$(find_title "Custom Variables") && grab vars "$vars"
  xdotool windowactivate --sync "$vars" key Insert
  add=$(find_title "Custom Variable") && grab addvar "$add"
  # A name that exists: the error over the dialog.
  xdotool windowfocus --sync "$add" type --delay 20 rate
  xdotool key Return type 5
  xdotool key Return
  error=$(find_title Sumwright) && grab error "$error"
  xdotool windowfocus --sync "$error" key Return
  e2e_wait_for 50 eval '! xdotool search --onlyvisible --name "^Sumwright\$" >/dev/null'
  xdotool windowfocus --sync "$add" key Escape
  xdotool windowfocus --sync "$main" key F3
  hotkey=$(find_title "Application Hotkey") && grab hotkey "$hotkey"
  xdotool key Escape
  e2e_stop_program
  "$build/tests/e2e/sw_picture_sheet" "$out/splash-$scale.png" "$out/about-$scale.png" &&
    echo "$out/splash-$scale.png $out/about-$scale.png"
done
