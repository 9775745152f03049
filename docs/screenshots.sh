#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots of the calculator under Xvfb and openbox: the main
# window after an evaluation, the splash and the About box, at the scale
# factors given (default 1 1.5 2), into OUT (default build/screenshots).
# docs/sumwright.png, the README's picture, is main-1.png of this script.
#   docs/screenshots.sh [OUT] [SCALE...]     (after ./dev test has built)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
out=${1:-$root/build/screenshots}
shift || true
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 1.5 2)
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
wait_for() {
  local tries=$1; shift
  for ((i = 0; i < tries; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

display=
for ((n = 150; n < 250; n++)); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
wait_for 100 xwininfo -root >/dev/null 2>&1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The window's title names the program's version, which the program tells.
title="Sumwright $("$build/app/sumwright" --version | sed -n '1s/^sumwright //p')"
window_id() { xdotool search --name "^$title" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_id)" ]; }

for scale in "${scales[@]}"; do
  export QT_SCALE_FACTOR=$scale
  rm -rf "$work/program" && mkdir -p "$work/program"
  cp "$build/app/sumwright" "$build/app/manual.html" "$work/program/"
  "$work/program/sumwright" >"$work/program.log" 2>&1 &
  program=$!
  wait_for 200 has_window
  id=$(window_id)
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  sleep 0.5
  for expression in '2+3*4' '$FF+1' 'SIN(PI/6)' "5'km'+1'mi'"; do
    xdotool type --delay 20 "$expression"
    xdotool key Return
    sleep 0.2
  done
  sleep 0.8
  # The window with openbox's frame: the frame window is the client's parent.
  frame=$(xwininfo -id "$id" -children | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                          /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  read -r x y w h <<<"$geometry"
  # sw_screen_grab works in its own logical pixels: run it unscaled.
  QT_SCALE_FACTOR=1 "$build/tests/e2e/sw_screen_grab" "$out/main-$scale.png" "$x" "$y" "$w" "$h"
  kill -TERM "$program"; wait "$program" 2>/dev/null || true
  "$build/tests/e2e/sw_picture_sheet" "$out/splash-$scale.png" "$out/about-$scale.png"
  echo "scale $scale: $out/main-$scale.png splash-$scale.png about-$scale.png"
done
