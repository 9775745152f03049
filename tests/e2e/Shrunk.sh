#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shrunk through a real window manager: the window starts at 406x389; Ctrl+U
# shrinks it to its minimum, where its Motif hints ask for no maximise button
# and no maximise function (xfwm4 then draws none; openbox withdraws the
# maximise action from _NET_WM_ALLOWED_ACTIONS and draws one button fewer in the
# title bar) while minimise and close stay; Ctrl+U again gives back 406x389
# and the maximise button. The same X window throughout, never unmapped.
# Openbox 3.6 draws a button when any button between it and the label is
# drawn, so its default order (minimise between the label and maximise) shows
# maximise for every window that can be minimised. Here the order puts
# maximise beside the label, where the buttons follow the window's hints.
#   Shrunk.sh <sumwright>
# Window managers: openbox xfwm4
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool xprop
e2e_start_xvfb
export E2E_OPENBOX_TITLE_LAYOUT=NLMIC
e2e_start_window_manager
e2e_install_program "$program"
e2e_start_program
window=$(e2e_wait_window)
e2e_focus_window "$window"

size_of() {
  local geometry
  geometry=$(e2e_window_geometry "$window")
  echo "${geometry#* * }"
}
size_is() {
  [ "$(size_of)" = "$1" ]
}
# The Motif hints' functions and decorations: "FUNCTIONS DECORATIONS".
motif_hints() {
  local flags functions decorations
  read -r flags functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
  echo "$((functions)) $((decorations))"
}
# Asks for a maximise button and function (0x10 and 0x40), and for minimise
# (0x8 and 0x20) in any case.
asks_for_maximise() {
  local functions decorations
  read -r functions decorations <<<"$(motif_hints)"
  (( (functions & 0x8) && (decorations & 0x20) )) || e2e_fail "the window no longer asks for minimise: $(motif_hints)"
  (( (functions & 0x10) && (decorations & 0x40) ))
}

e2e_wait_for 100 size_is "406 389" || e2e_fail "the window starts at $(size_of), not 406 389"
asks_for_maximise || e2e_fail "a normal window asks for no maximise: $(motif_hints)"
if [ "$E2E_WINDOW_MANAGER" = openbox ]; then
  title_buttons=$(e2e_openbox_title_buttons "$window") || e2e_fail "openbox drew no title bar"
  title_buttons_are() {
    [ "$(e2e_openbox_title_buttons "$window")" = "$1" ]
  }
fi

xdotool key ctrl+u || e2e_fail "xdotool key ctrl+u"
e2e_wait_for 100 eval '! asks_for_maximise' || e2e_fail "shrunk, the window still asks for maximise: $(motif_hints)"
read -r width height <<<"$(size_of)"
[ "$width" -lt 406 ] && [ "$height" -lt 389 ] || e2e_fail "shrunk, the window is $width x $height"
echo "shrunk to $width x $height, no maximise asked for"
if [ "$E2E_WINDOW_MANAGER" = openbox ]; then
  e2e_window_allows "$window" MAXIMIZE_HORZ && e2e_fail "openbox still offers to maximise the shrunk window"
  e2e_window_allows "$window" MINIMIZE || e2e_fail "openbox no longer offers to minimise the shrunk window"
  e2e_wait_for 100 title_buttons_are $((title_buttons - 1)) ||
    e2e_fail "openbox draws $(e2e_openbox_title_buttons "$window") buttons in the title bar, not $((title_buttons - 1))"
  echo "openbox offers no maximise and draws no maximise button"
fi

xdotool key ctrl+u || e2e_fail "xdotool key ctrl+u"
e2e_wait_for 100 size_is "406 389" || e2e_fail "Shrunk off leaves the window at $(size_of), not 406 389"
e2e_wait_for 100 asks_for_maximise || e2e_fail "Shrunk off, the window asks for no maximise: $(motif_hints)"
if [ "$E2E_WINDOW_MANAGER" = openbox ]; then
  e2e_wait_for 100 title_buttons_are "$title_buttons" ||
    e2e_fail "Shrunk off, openbox draws $(e2e_openbox_title_buttons "$window") buttons in the title bar, not $title_buttons"
  e2e_window_allows "$window" MAXIMIZE_HORZ || e2e_fail "Shrunk off, openbox offers no maximise"
fi
echo "Shrunk off: 406 x 389 and maximise again"
[ "$(xdotool search --name "^$E2E_TITLE" | head -n 1)" = "$window" ] || e2e_fail "the window was made anew"
e2e_stop_program
echo PASSED
