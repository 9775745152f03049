#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installed Debian package (CI installs it with
# `apt-get install ./build/release/sumwright_*.deb`): its files and computed
# dependencies, the validators on the installed menu entry and metainfo, the
# command-line evaluator from /usr/bin, and the installed window under Xvfb,
# whose settings must go to ~/.config/Sumwright/ and not beside the program.
#   CheckInstalled.sh [PREFIX]     (default /usr)
set -uo pipefail

prefix=${1:-/usr}
app_id=example.sumwright.Sumwright
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# ---- files and dependencies
for file in bin/sumwright bin/sumwright-cli share/applications/$app_id.desktop \
            share/metainfo/$app_id.metainfo.xml share/man/man1/sumwright.1.gz share/man/man1/sumwright-cli.1.gz \
            share/doc/sumwright/copyright share/doc/sumwright/changelog.gz \
            share/doc/sumwright/manual.html share/icons/hicolor/scalable/apps/sumwright.svg; do
  [ -f "$prefix/$file" ] && pass "$file" || fail "$prefix/$file is missing"
done
for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/sumwright.png
  if [ -f "$png" ] && file "$png" | grep -q "$size x $size"; then pass "icon $size px"; else fail "$png is missing or not $size px"; fi
done
depends=$(dpkg-query -W -f='${Depends}' sumwright 2>/dev/null)
echo "Depends: $depends"
echo "$depends" | grep -q 'libqt6widgets6' && pass "dependencies computed" || fail "Depends lacks the Qt widgets library"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" && pass "desktop-file-validate" \
  || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" && pass "appstreamcli validate" \
  || fail "appstreamcli validate"

# ---- the command-line evaluator
result=$("$prefix/bin/sumwright-cli" 1+1)
[ "$result" = "2" ] && pass "sumwright-cli 1+1 prints 2" || fail "sumwright-cli 1+1 printed '$result'"

# ---- the version, which names the window
version_line=$("$prefix/bin/sumwright" --version | head -n 1)
title="Sumwright ${version_line#sumwright }"
[ "$version_line" = "sumwright $(dpkg-query -W -f='${Version}' sumwright 2>/dev/null)" ] \
  && pass "sumwright --version prints the package's version: $version_line" \
  || fail "sumwright --version printed '$version_line', the package's version is $(dpkg-query -W -f='${Version}' sumwright 2>/dev/null)"
cli_version=$("$prefix/bin/sumwright-cli" --version | head -n 1)
"$prefix/bin/sumwright-cli" --version | grep -q "License GPL-3.0-or-later" && pass "sumwright-cli --version names the licence" \
  || fail "sumwright-cli --version does not name the licence"
[ "$cli_version" = "sumwright-cli ${version_line#sumwright }" ] && pass "sumwright-cli --version: $cli_version" \
  || fail "sumwright-cli --version printed '$cli_version'"

# ---- the window
for tool in Xvfb xwininfo xprop; do
  command -v "$tool" >/dev/null 2>&1 || { fail "$tool is not installed"; exit 1; }
done
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
wait_for() {
  local tries=$1; shift
  for ((i = 0; i < tries; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME WAYLAND_DISPLAY
display=
for ((n = 90; n < 200; n++)); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
wait_for 100 xwininfo -root >/dev/null 2>&1 || { fail "Xvfb did not start"; exit 1; }

settings_before=$(ls "$prefix/bin/Sumwright.INI" 2>/dev/null)
"$prefix/bin/sumwright" >"$work/program.log" 2>&1 &
program_pid=$!
window_id() { xwininfo -root -tree | grep -F "\"$title\"" | awk '{print $1}' | head -n 1; }
has_window() { [ -n "$(window_id)" ]; }
if wait_for 200 has_window; then
  pass "the installed window started"
  wm_class=$(xprop -id "$(window_id)" WM_CLASS)
  startup_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
  echo "$wm_class"
  echo "$wm_class" | grep -q "\"$startup_class\"\$" && pass "WM_CLASS matches StartupWMClass=$startup_class" \
    || fail "WM_CLASS does not end in \"$startup_class\""
  # The session's end closes the window as the close box would, saving the settings.
  kill -TERM "$program_pid"
  wait_for 100 bash -c "! kill -0 $program_pid 2>/dev/null"
  wait "$program_pid" 2>/dev/null
  program_pid=
  [ -f "$HOME/.config/Sumwright/Sumwright.INI" ] && pass "settings written to ~/.config/Sumwright/" \
    || fail "no ~/.config/Sumwright/Sumwright.INI"
  [ "$(ls "$prefix/bin/Sumwright.INI" 2>/dev/null)" = "$settings_before" ] && pass "nothing written beside the program" \
    || fail "a settings file appeared in $prefix/bin"
else
  fail "no window titled \"$title\""
  cat "$work/program.log" >&2
fi

[ "$failures" -eq 0 ] && echo "installed package: all checks passed" && exit 0
echo "installed package: $failures checks failed" >&2
exit 1
