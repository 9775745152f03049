#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator through the desktop's accessibility bus (AT-SPI), as a screen
# reader reads it: a private D-Bus session with its accessibility bus, the
# program with Qt's accessibility bridge on, and a pyatspi script that prints
# the main window's tree, presses keypad keys through their actions and reads
# the result from the status line.
#   Accessibility.sh <sumwright>
set -uo pipefail

program=$1
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xwininfo xdotool dbus-daemon
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIPPED: at-spi2-core is not installed (./dev installs it)"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIPPED: python3-pyatspi is not installed (./dev installs it)"; exit 77; }
e2e_start_xvfb
e2e_start_window_manager
e2e_install_program "$program"

# A session bus of this run's own, and the accessibility bus launcher on it.
: >"$E2E_WORK/bus-address"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_WORK/bus-address" >"$E2E_WORK/dbus.log" 2>&1 &
e2e_pids+=($!)
e2e_wait_for 100 grep -q 'unix:' "$E2E_WORK/bus-address" || e2e_fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_WORK/bus-address")
e2e_spawn "$E2E_WORK/at-spi.log" "$launcher" --launch-immediately
bus_ready() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
e2e_wait_for 100 bus_ready || e2e_fail "the accessibility bus did not start: $(cat "$E2E_WORK/at-spi.log")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_program
e2e_wait_window >/dev/null

/usr/bin/python3 "$(dirname "$0")/accessible_calculator.py" "$E2E_TITLE" || e2e_fail "the accessibility check failed"

e2e_stop_program
echo "PASSED"
