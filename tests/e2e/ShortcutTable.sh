#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The table of shortcuts pressed from every control (window_tests,
# ShortcutTableTest) again on a real X server: there Qt's text controls use
# their X11 key bindings (a line edit's Ctrl+U cuts the whole line), which
# the offscreen platform of the widget tests does not have.
#   ShortcutTable.sh <sumwright>   (SW_WINDOW_TESTS names the widget tests)
set -uo pipefail

source "$(dirname "$0")/lib.sh"
window_tests=${SW_WINDOW_TESTS:-}
[ -x "$window_tests" ] || { echo "SKIPPED: the widget tests are not built"; exit 77; }
e2e_require Xvfb xwininfo
e2e_start_xvfb
e2e_start_window_manager
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK" XDG_CONFIG_HOME="$E2E_WORK/config"
unset WAYLAND_DISPLAY
"$window_tests" --gtest_filter='ShortcutTableTest.*' >"$E2E_WORK/tests.log" 2>&1 &
tests_pid=$!
e2e_pids+=("$tests_pid")
wait "$tests_pid"
status=$?
grep -E '^\[ *(OK|FAILED|PASSED) *\]|Failure|trace:|from ' "$E2E_WORK/tests.log"
[ "$status" -eq 0 ] || e2e_fail "the shortcut table failed under X11 (status $status)"
echo PASSED
