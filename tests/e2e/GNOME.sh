#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell 43 headless (gnome-shell --wayland --headless) with XWayland,
# on a private session bus where the portals start by D-Bus activation, and
# a private system bus.
# - Stay on Top: mutter keeps the program's X11 window above (its
#   _NET_WM_STATE holds _NET_WM_STATE_ABOVE).
# - No back end serves GlobalShortcuts for GNOME: the title says the grab
#   works while an X11 window has the focus.
# - A GTK window on Wayland has the focus; `sumwright --evaluate-clipboard`
#   from a shortcut's environment (Wayland only) turns the clipboard's "6*7"
#   into 42 through the X11 clipboard, since GNOME offers no data-control.
# A user extension of the test's own HOME turns on GNOME Shell's unsafe
# mode, so that Eval activates the GTK window and says which has the focus.
# As root (CI) the script runs itself again in a mount and network namespace
# of its own (with its own /tmp, /run/dbus and an empty /run/systemd), as
# the unprivileged user sumwright-wl.
#   GNOME.sh <sumwright>
set -uo pipefail
[ -n "${SW_TRACE:-}" ] && set -x

program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
test_user=sumwright-wl
# Ids of no account or group on the machine.
test_id=64999

for tool in gnome-shell Xwayland dbus-daemon dbus-send gdbus gsettings xwininfo xprop xclip setpriv unshare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (./dev installs it)"
    exit 77
  fi
done

if [ "$(id -u)" -eq 0 ]; then
  cd /
  # A checkout under /tmp stays visible in the test's own /tmp.
  exec unshare --mount --net --fork -- /bin/bash -c '
    "$4" "$2" "$3" && mkdir -m 1777 /tmp/.X11-unix && "$5" "$1" "$6" || exit 1
    setpriv --reuid="$1" --regid="$1" --clear-groups test -r "$3" ||
      { echo "FAILED: $1 cannot read $3" >&2; exit 1; }
    mkdir -p /run/dbus /run/systemd && mount -t tmpfs -o mode=1777 tmpfs /run/dbus &&
      mount -t tmpfs tmpfs /run/systemd || exit 1
    exec setpriv --reuid="$1" --regid="$1" --clear-groups env HOME=/nonexistent SW_GNOME_NAMESPACE=1 "$2" "$3"' \
    unshare "$test_user" "$here/GNOME.sh" "$program" "$here/tools/mount-private-tmp.sh" \
    "$here/tools/namespace-user.sh" "$test_id"
fi
if [ -z "${SW_GNOME_NAMESPACE:-}" ]; then
  echo "SKIPPED: GNOME Shell needs a system bus of the test's own at /run/dbus, which only root can mount"
  exit 77
fi

source "$here/lib.sh"
e2e_install_program "$program"
printf '[MainFormControls]\npmoShortcut.Tag=49221\npmoTop.Checked=1\n' >"$E2E_INI"  # Ctrl+Alt+E, Stay on Top
export HOME="$E2E_WORK/home"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XAUTHORITY
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=wayland
export WAYLAND_DISPLAY=wayland-test

# ---- the buses ----
cat >"$E2E_WORK/system.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=/run/dbus/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>
EOF
e2e_spawn "$E2E_WORK/system-bus.log" dbus-daemon --config-file="$E2E_WORK/system.conf" --nofork --nopidfile
e2e_wait_for 100 test -S /run/dbus/system_bus_socket || e2e_fail "the system bus did not start: $(cat "$E2E_WORK/system-bus.log")"
e2e_spawn "$E2E_WORK/bus.log" dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus"
e2e_wait_for 100 test -S "$XDG_RUNTIME_DIR/bus" || e2e_fail "the session bus did not start: $(cat "$E2E_WORK/bus.log")"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"

# ---- the extension that opens Eval, and GNOME Shell ----
extension="$HOME/.local/share/gnome-shell/extensions/unsafe@sumwright.test"
mkdir -p "$extension"
printf '{"uuid": "unsafe@sumwright.test", "name": "Unsafe mode for tests", "description": "Eval for the tests", "shell-version": ["43"]}\n' \
  >"$extension/metadata.json"
cat >"$extension/extension.js" <<'EOF'
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
EOF
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.shell enabled-extensions "['unsafe@sumwright.test']"
e2e_spawn "$E2E_WORK/shell.log" gnome-shell --wayland --headless --virtual-monitor 1280x800 --wayland-display "$WAYLAND_DISPLAY"
shell_pid=${e2e_pids[-1]}
shell_eval() {
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell --method org.gnome.Shell.Eval "$1" 2>&1
}
shell_answers() { shell_eval 1 | grep -q "^(true,"; }
e2e_wait_for 300 shell_answers || e2e_fail "GNOME Shell's Eval does not answer: $(shell_eval 1); $(tail -n 20 "$E2E_WORK/shell.log")"
# XWayland's display and cookie, off its command line.
# Only this GNOME Shell's child: a test beside this one may run another Xwayland.
xwayland_args() { ps --ppid "$shell_pid" -o args= | grep '^/usr/bin/Xwayland ' | head -n 1; }
e2e_wait_for 100 test -n "$(xwayland_args)" || e2e_fail "GNOME Shell started no XWayland: $(tail -n 20 "$E2E_WORK/shell.log")"
export DISPLAY=$(xwayland_args | grep -o ' :[0-9]*' | tr -d ' ')
export XAUTHORITY=$(xwayland_args | sed -n 's/.* -auth \([^ ]*\).*/\1/p')
e2e_wait_for 100 xwininfo -root >/dev/null 2>&1 || e2e_fail "no X11 display $DISPLAY with the cookie $XAUTHORITY"

x11_title() {
  xwininfo -root -tree 2>/dev/null | grep -o "\"$E2E_TITLE[^\"]*\"" | head -n 1 | tr -d '"'
}

# ---- Stay on Top, and the hotkey's way ----
echo "case: Stay on Top through XWayland, and the title names the grab"
SUMWRIGHT_TRACE="$E2E_TRACE" "$E2E_PROGRAM_DIR/sumwright" >"$E2E_WORK/program.log" 2>&1 &
E2E_PROGRAM_PID=$!
e2e_wait_for 200 grep -q "^sumwright.portal: " "$E2E_WORK/program.log" ||
  e2e_fail "the program heard nothing from the portal: $(cat "$E2E_WORK/program.log")"
e2e_wait_for 100 test -n "$(x11_title)" || e2e_fail "no X11 window of the program"
x11_title_is() { [ "$(x11_title)" = "$1" ]; }
e2e_wait_for 100 x11_title_is "$E2E_TITLE  (Ctrl+Alt+E works while a program of this desktop's X11 side has the focus)" ||
  e2e_fail "the title is '$(x11_title)'"
window=$(xwininfo -root -tree | grep "\"$E2E_TITLE" | head -n 1 | awk '{print $1}')
window_above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
e2e_wait_for 50 window_above || e2e_fail "mutter does not keep the window above: $(xprop -id "$window" _NET_WM_STATE)"

# ---- a Wayland window in focus; the shortcut's command evaluates ----
echo "case: --evaluate-clipboard with a Wayland window in focus"
# Headless GNOME Shell gives a Wayland client no keyboard (a virtual one made
# through Clutter did not reach GTK), and without it mutter refuses a Wayland
# client's copy: the text comes from an X11 client, while the GTK window is
# the window GNOME Shell has activated and focused.
e2e_spawn "$E2E_WORK/gtk.log" env -u DISPLAY GDK_BACKEND=wayland /usr/bin/python3 "$here/tools/wayland-window.py" \
  sw-test-wayland
activate_gtk() {
  shell_eval 'const w = global.get_window_actors().map(a => a.meta_window).find(w => w.get_title() === "sw-test-wayland"); if (w) imports.ui.main.activateWindow(w); !!w' |
    grep -q "^(true, 'true')"
}
e2e_wait_for 100 activate_gtk || e2e_fail "GNOME Shell shows no GTK window: $(cat "$E2E_WORK/gtk.log")"
focused_title() { shell_eval 'global.display.focus_window ? global.display.focus_window.get_title() : "none"'; }
gtk_focused() { [ "$(focused_title)" = "(true, '\"sw-test-wayland\"')" ] && [ "$(tail -n 1 "$E2E_WORK/gtk.log")" = active ]; }
e2e_wait_for 100 gtk_focused || e2e_fail "the GTK window is not the focused one: $(focused_title); $(cat "$E2E_WORK/gtk.log")"
x11_clipboard() { env -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$SW_CLIPBOARD_TEXT" 2>/dev/null; }
printf '6*7' | e2e_spawn "$E2E_WORK/xclip.log" xclip -quiet -selection clipboard
e2e_wait_for 50 test "$(x11_clipboard)" = '6*7' || e2e_fail "xclip did not take the clipboard: $(cat "$E2E_WORK/xclip.log")"
env -u DISPLAY "$E2E_PROGRAM_DIR/sumwright" --evaluate-clipboard >"$E2E_WORK/hand-over.log" 2>&1 ||
  e2e_fail "--evaluate-clipboard failed: $(cat "$E2E_WORK/hand-over.log")"
e2e_await_trace "hotkey pressed: replaced"
e2e_wait_for 50 test "$(x11_clipboard)" = 42 || e2e_fail "after --evaluate-clipboard the clipboard holds '$(x11_clipboard)'"
gtk_focused || e2e_fail "the GTK window lost the focus: $(focused_title); $(cat "$E2E_WORK/gtk.log")"
! grep -q "read through data-control" "$E2E_WORK/program.log" || e2e_fail "GNOME offers no data-control, yet the program took that way"
e2e_stop_program
echo "PASSED"
