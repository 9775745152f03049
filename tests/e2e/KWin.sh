#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# KDE's compositor, KWin 5.27, headless (kwin_wayland --virtual) with
# XWayland, on a private session bus on which Debian's xdg-desktop-portal and
# xdg-desktop-portal-kde start by D-Bus activation, as in a Plasma session.
# - The hotkey is bound through the real portal: the title says "bound by
#   the desktop" with the key the portal's answer names, and kglobalaccel
#   lists the shortcut.
# - With a GTK window on Wayland in focus, Ctrl+Alt+E pressed through KWin's
#   fake-input protocol turns a Wayland client's "6*7" into 42: kglobalaccel
#   takes the key, the portal's Activated reaches the program, which reads
#   and writes the clipboard through data-control.
# - Stay on Top: KWin keeps the program's X11 window above (its
#   _NET_WM_STATE holds _NET_WM_STATE_ABOVE) while the GTK window has the focus.
# - A portal that lists GlobalShortcuts with no working back end behind it:
#   the X11 grab stays, the title says it works while an X11 window has the
#   focus, and a press with the program's window focused evaluates the
#   clipboard.
# As root (CI) the script runs itself again in a mount and network namespace
# of its own (its X display sockets private), as the unprivileged user
# sumwright-wl.
#   KWin.sh <sumwright>
set -uo pipefail
[ -n "${SW_TRACE:-}" ] && set -x

program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
test_user=sumwright-wl
# Ids of no account or group on the machine.
test_id=64999
portal_kde=/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde

for tool in kwin_wayland Xwayland wl-copy wl-paste dbus-daemon dbus-send xwininfo xprop xauth setpriv; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (./dev installs it)"
    exit 77
  fi
done
if [ ! -x /usr/libexec/xdg-desktop-portal ] || [ ! -x "$portal_kde" ] || [ -z "${SW_FAKE_KEYS:-}" ]; then
  echo "SKIPPED: xdg-desktop-portal, xdg-desktop-portal-kde or the fake-input tool (plasma-wayland-protocols) is missing (./dev installs them)"
  exit 77
fi

if [ "$(id -u)" -eq 0 ]; then
  cd /
  # A /tmp of its own holds the display's sockets and the test's files; a
  # checkout under /tmp stays visible in it.
  exec unshare --mount --net --fork -- /bin/bash -c '
    "$4" "$2" "$3" && "$5" "$1" "$6" || exit 1
    setpriv --reuid="$1" --regid="$1" --clear-groups test -r "$3" ||
      { echo "FAILED: $1 cannot read $3" >&2; exit 1; }
    exec setpriv --reuid="$1" --regid="$1" --clear-groups env HOME=/nonexistent "$2" "$3"' \
    unshare "$test_user" "$here/KWin.sh" "$program" "$here/tools/mount-private-tmp.sh" \
    "$here/tools/namespace-user.sh" "$test_id"
fi

source "$here/lib.sh"
e2e_install_program "$program"
printf '[MainFormControls]\npmoShortcut.Tag=49221\npmoTop.Checked=1\n' >"$E2E_INI"  # Ctrl+Alt+E, Stay on Top
export HOME="$E2E_WORK/home"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XAUTHORITY
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE XDG_SESSION_TYPE=wayland KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
export WAYLAND_DISPLAY=wayland-test

# The packaged kwin_wayland carries a file capability that an exec without it
# in the bounding set refuses; a copy has none.
cp /usr/bin/kwin_wayland "$E2E_WORK/kwin_wayland"

# ---- the session bus, and KWin on it ----
# One bus per case, with the standard session configuration: the portals
# start by D-Bus activation with this environment.
x11_title() {
  xwininfo -root -tree 2>/dev/null | grep -o "\"$E2E_TITLE[^\"]*\"" | head -n 1 | tr -d '"'
}
x11_title_is() { [ "$(x11_title)" = "$1" ]; }
clipboard() { wl-paste --no-newline 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
wayland_copy() {
  env -u DISPLAY wl-copy --foreground "$1" >"$E2E_WORK/wl-copy.log" 2>&1 &
  e2e_pids+=($!)
  e2e_wait_for 50 clipboard_is "$1" || e2e_fail "wl-copy did not take the clipboard: $(cat "$E2E_WORK/wl-copy.log")"
}
press_ctrl_alt_e() {
  "$SW_FAKE_KEYS" 29 56 18 >"$E2E_WORK/keys.log" 2>&1 || e2e_fail "the fake-input press failed: $(cat "$E2E_WORK/keys.log")"
}
kwin_pid=
start_session() {
  local case=$1
  mkdir -p "$E2E_WORK/$case"
  e2e_spawn "$E2E_WORK/$case/dbus.log" dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$XDG_RUNTIME_DIR/bus-$case"
  e2e_wait_for 100 test -S "$XDG_RUNTIME_DIR/bus-$case" || e2e_fail "dbus-daemon did not start: $(cat "$E2E_WORK/$case/dbus.log")"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus-$case"
  rm -f "$E2E_WORK/display"
  KWIN_COMPOSE=O2 LIBGL_ALWAYS_SOFTWARE=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_QPA_PLATFORM=wayland-egl \
    e2e_spawn "$E2E_WORK/$case/kwin.log" /usr/bin/python3 "$here/tools/kwin-with-xwayland.py" "$E2E_WORK/display" \
    "$E2E_WORK/kwin_wayland" --virtual --width 1280 --height 800 --socket "$WAYLAND_DISPLAY" \
    --xwayland --xwayland-xauthority "$XAUTHORITY" --no-lockscreen --no-kactivities
  kwin_pid=${e2e_pids[-1]}
  e2e_wait_for 100 test -f "$E2E_WORK/display" || e2e_fail "no X display for KWin: $(cat "$E2E_WORK/$case/kwin.log")"
  export DISPLAY=":$(cat "$E2E_WORK/display")"
  e2e_wait_for 200 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    e2e_fail "KWin did not start: $(tail -n 20 "$E2E_WORK/$case/kwin.log")"
  e2e_wait_for 200 xwininfo -root >/dev/null 2>&1 || e2e_fail "XWayland did not start: $(tail -n 20 "$E2E_WORK/$case/kwin.log")"
}
stop_session() {
  e2e_stop_program
  kill "$kwin_pid" && wait "$kwin_pid" 2>/dev/null
  rm -f "/tmp/.X${DISPLAY#:}-lock" "/tmp/.X11-unix/X${DISPLAY#:}"
}
start_program() {
  : >"$E2E_TRACE"
  E2E_TRACE_READ=0
  SUMWRIGHT_TRACE="$E2E_TRACE" "$E2E_PROGRAM_DIR/sumwright" >"$E2E_WORK/program.log" 2>&1 &
  E2E_PROGRAM_PID=$!
}
export XAUTHORITY="$E2E_WORK/xauthority"
# The launcher writes the cookie of the display it chooses here.
: >"$XAUTHORITY"

# ---- the real portal: bound by the desktop, pressed over a Wayland window ----
echo "case: the hotkey bound through xdg-desktop-portal-kde, pressed with a Wayland window in focus"
start_session portal
start_program
e2e_wait_for 200 x11_title_is "$E2E_TITLE  (bound by the desktop: Ctrl+Alt+E)" ||
  e2e_fail "the title is '$(x11_title)', not bound by the desktop; trace: $(cat "$E2E_TRACE")"
components=$(dbus-send --session --print-reply --dest=org.kde.kglobalaccel /kglobalaccel \
  org.kde.KGlobalAccel.allMainComponents 2>&1)
echo "$components" | grep -qi sumwright || e2e_fail "kglobalaccel lists no component of the program: $components"
window=$(xwininfo -root -tree | grep "\"$E2E_TITLE" | head -n 1 | awk '{print $1}')
# A GTK window on Wayland takes the focus; it reports it on its output.
e2e_spawn "$E2E_WORK/gtk.log" env -u DISPLAY GDK_BACKEND=wayland /usr/bin/python3 "$here/tools/wayland-window.py" sw-test-wayland
gtk_pid=${e2e_pids[-1]}
gtk_focused() { [ "$(grep -E "^(focused|unfocused)$" "$E2E_WORK/gtk.log" | tail -n 1)" = focused ]; }
e2e_wait_for 100 gtk_focused || e2e_fail "the GTK window did not get the focus: $(cat "$E2E_WORK/gtk.log")"
wayland_copy '6*7'
press_ctrl_alt_e
e2e_await_trace "hotkey pressed: replaced"
e2e_wait_for 50 clipboard_is 42 || e2e_fail "after the press the clipboard holds '$(clipboard)'"
grep -q "read through data-control" "$E2E_WORK/program.log" || e2e_fail "the program did not take the data-control way"
gtk_focused || e2e_fail "the GTK window lost the focus: $(cat "$E2E_WORK/gtk.log")"
echo "case: Stay on Top over a Wayland window"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
  e2e_fail "KWin does not keep the window above: $(xprop -id "$window" _NET_WM_STATE)"
kill "$gtk_pid"
stop_session

# ---- a portal that lists GlobalShortcuts with no working back end ----
echo "case: a portal with no working back end: the X11 grab stays, and the title says so"
# The front end's only back end for the interface is a name nobody owns:
# it reports the interface, and every call of it fails.
mkdir -p "$E2E_WORK/portals"
printf '[portal]\nDBusName=org.freedesktop.impl.portal.desktop.nobody\nInterfaces=org.freedesktop.impl.portal.GlobalShortcuts;\nUseIn=KDE\n' \
  >"$E2E_WORK/portals/nobody.portal"
export XDG_DESKTOP_PORTAL_DIR="$E2E_WORK/portals"
start_session broken
dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
  org.freedesktop.DBus.Properties.Get string:org.freedesktop.portal.GlobalShortcuts string:version >"$E2E_WORK/version.log" 2>&1 ||
  e2e_fail "the portal does not list GlobalShortcuts: $(cat "$E2E_WORK/version.log")"
start_program
e2e_wait_for 200 grep -q "^sumwright.portal: " "$E2E_WORK/program.log" ||
  e2e_fail "the program saw no failure of the portal: $(cat "$E2E_WORK/program.log")"
e2e_wait_for 100 x11_title_is "$E2E_TITLE  (Ctrl+Alt+E works while a program of this desktop's X11 side has the focus)" ||
  e2e_fail "after the portal's failure the title is '$(x11_title)'"
wayland_copy '6*8'
press_ctrl_alt_e
e2e_await_trace "hotkey pressed: replaced"
e2e_wait_for 50 clipboard_is 48 || e2e_fail "after the grab's press the clipboard holds '$(clipboard)'"
stop_session
echo "PASSED"
