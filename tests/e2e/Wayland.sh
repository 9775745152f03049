#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session: sway in its headless mode with XWayland, a private
# session bus, and for the hotkey Debian's xdg-desktop-portal front end with
# a stand-in desktop back end (tools/globalshortcuts-standin.py).
# - Started plainly, the program runs through XWayland; while an X11 window
#   has the focus, the grab's press turns a Wayland client's "6*7" into 42.
#   Without XWayland it runs as a Wayland window, whose title says the
#   hotkey is not available and names the command to bind.
# - A Wayland client's clipboard "6*7", then `sumwright --evaluate-clipboard`
#   from an environment with WAYLAND_DISPLAY and no DISPLAY, gives 42; from
#   one without any display the same.
# - With foot (a Wayland window) in focus, the README's sway recipe
#   (bindsym ... exec sumwright --evaluate-clipboard) turns a Wayland
#   client's "6*9" into 54: the program reads and writes the clipboard
#   through data-control, since sway serves it to XWayland only while an
#   X11 window has the focus. A text over 64 KiB stays as it is, and a
#   clipboard with only a picture brings the window up.
# - Started with no portal on the bus, the title says the grab works while
#   an X11 window has the focus.
# - Where the portal offers GlobalShortcuts the hotkey is bound through it at
#   every start; the title shows the key the desktop bound, also when the
#   user changes it later, and the desktop's Activated evaluates the clipboard;
#   a session the desktop closes is asked for again and bound anew.
# Sway refuses to run as root: as root (CI) the script runs itself again as
# the unprivileged user sumwright-wl, which, when the machine has no such
# user, exists for the run only (no useradd on the machine).
#   Wayland.sh <sumwright>
set -uo pipefail
[ -n "${SW_TRACE:-}" ] && set -x

program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
test_user=sumwright-wl
# Ids of no account or group on the machine.
test_id=64999

for tool in sway swaymsg Xwayland wl-copy wl-paste dbus-daemon dbus-send xwininfo xdotool setpriv foot wtype; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (./dev installs it)"
    exit 77
  fi
done
if [ ! -x /usr/libexec/xdg-desktop-portal ] || ! /usr/bin/python3 -c 'import dbus, gi' 2>/dev/null; then
  echo "SKIPPED: xdg-desktop-portal, python3-dbus or python3-gi is not installed (./dev installs them)"
  exit 77
fi

if [ "$(id -u)" -eq 0 ]; then
  # The user exists only for this run: in a mount namespace of its own, the
  # run sees copies of /etc/passwd and /etc/group that name it, and the
  # machine's own files are left as they are.
  if [ -z "${SW_WAYLAND_USER_ADDED:-}" ]; then
    command -v unshare >/dev/null 2>&1 || { echo "SKIPPED: unshare is not installed"; exit 77; }
    exec unshare --mount --propagation private -- env SW_WAYLAND_USER_ADDED=1 "$0" "$@"
  fi
  "$here/tools/namespace-user.sh" "$test_user" "$test_id" ||
    { echo "FAILED: cannot give the run its own user $test_user" >&2; exit 1; }
  setpriv --reuid="$test_user" --regid="$test_user" --clear-groups test -r "$program" ||
    { echo "FAILED: $test_user cannot read $program" >&2; exit 1; }
  # The same process goes on as the user, so ctest's wait and the ids below stay ours.
  cd /
  exec setpriv --reuid="$test_user" --regid="$test_user" --clear-groups env HOME=/nonexistent "$here/Wayland.sh" "$program"
fi

source "$here/lib.sh"
e2e_install_program "$program"
printf '[MainFormControls]\npmoShortcut.Tag=49221\n' >"$E2E_INI"  # Ctrl+Alt+E
export HOME="$E2E_WORK/home"
mkdir -p "$HOME"
# What a Wayland session's programs find; the platform is the program's choice.
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP
export XDG_SESSION_TYPE=wayland

# ---- the session bus ----
# A bus of our own, with no services to start: each part is started here.
cat >"$E2E_WORK/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$E2E_WORK</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>
EOF
: >"$E2E_WORK/bus-address"
dbus-daemon --config-file="$E2E_WORK/bus.conf" --nofork --print-address=3 3>"$E2E_WORK/bus-address" \
  >"$E2E_WORK/dbus.log" 2>&1 &
e2e_pids+=($!)
e2e_wait_for 100 grep -q unix "$E2E_WORK/bus-address" || e2e_fail "dbus-daemon did not start: $(cat "$E2E_WORK/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_WORK/bus-address")

# ---- sway ----
# Sway's own programs get WAYLAND_DISPLAY and XWayland's DISPLAY; one of
# them writes them down for the test (it ends by itself).
# The README's recipe for the hotkey on sway is bound too, to the program under test.
cat >"$E2E_WORK/sway.conf" <<EOF
xwayland enable
bindsym Ctrl+Alt+e exec $E2E_PROGRAM_DIR/sumwright --evaluate-clipboard
exec env >"$E2E_WORK/sway.env.part" && mv "$E2E_WORK/sway.env.part" "$E2E_WORK/sway.env"
EOF
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$E2E_WORK/sway.conf" \
  >"$E2E_WORK/sway.log" 2>&1 &
e2e_pids+=($!)
e2e_wait_for 200 test -f "$E2E_WORK/sway.env" || e2e_fail "sway did not start: $(tail -n 20 "$E2E_WORK/sway.log")"
sway_value() { sed -n "s/^$1=//p" "$E2E_WORK/sway.env"; }
wayland_display=$(sway_value WAYLAND_DISPLAY)
xwayland_display=$(sway_value DISPLAY)
export SWAYSOCK=$(sway_value SWAYSOCK)
[ -n "$wayland_display" ] || e2e_fail "sway gave no WAYLAND_DISPLAY"
[ -n "$xwayland_display" ] || e2e_fail "sway gave no XWayland DISPLAY (xwayland enable)"

# Runs a command as a Wayland session's shortcut may: WAYLAND_DISPLAY, no DISPLAY.
wayland_only() {
  env -u DISPLAY WAYLAND_DISPLAY="$wayland_display" "$@"
}

# The shell sway names for the program's window ("xwayland" or "xdg_shell"),
# "" while it has none.
window_shell() {
  swaymsg -r -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if (node.get("name") or "").startswith(sys.argv[1]):
        print(node.get("shell", ""))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$E2E_TITLE" | head -n 1
}
shell_is() { [ "$(window_shell)" = "$1" ]; }
# The shell of the window that has the focus.
focused_shell() {
  swaymsg -r -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        print(node.get("shell", ""))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# The title of the program's X11 window on XWayland, "" while it has none.
x11_title() {
  DISPLAY=$xwayland_display xwininfo -root -tree 2>/dev/null | grep -o "\"$E2E_TITLE[^\"]*\"" | head -n 1 | tr -d '"'
}
x11_title_is() { [ "$(x11_title)" = "$1" ]; }
x11_side="works while a program of this desktop's X11 side has the focus"

# Background commands run through env, not through a function: $! is then
# the program's own id, not a subshell's.
start_in_session() {
  env WAYLAND_DISPLAY="$wayland_display" DISPLAY="$xwayland_display" SUMWRIGHT_TRACE="$E2E_TRACE" \
    "$E2E_PROGRAM_DIR/sumwright" >"$E2E_WORK/program.log" 2>&1 &
  E2E_PROGRAM_PID=$!
}

clipboard() { wayland_only wl-paste --no-newline 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
# A Wayland client owns the clipboard; it ends by itself once the program
# takes the clipboard over, or by its id on exit.
wayland_copy() {
  env -u DISPLAY WAYLAND_DISPLAY="$wayland_display" wl-copy --foreground "$1" >"$E2E_WORK/wl-copy.log" 2>&1 &
  e2e_pids+=($!)
  e2e_wait_for 50 clipboard_is "$1" || e2e_fail "wl-copy did not take the clipboard: $(cat "$E2E_WORK/wl-copy.log")"
}

# ---- started plainly: XWayland ----
echo "case: started plainly: XWayland"
start_in_session
e2e_wait_for 200 shell_is xwayland ||
  e2e_fail "started plainly, the window's shell is '$(window_shell)', not xwayland"
# No portal on this bus: the grab on the X11 side is the hotkey, and the title says so.
e2e_wait_for 100 x11_title_is "$E2E_TITLE  (Ctrl+Alt+E $x11_side)" ||
  e2e_fail "no X11 window on XWayland with the grab's title; titles there: '$(x11_title)'"

# ---- an X11 window in focus: the grab's press ----
echo "case: an X11 window in focus: the grab's press evaluates a Wayland client's clipboard"
# XWayland passes on keys only while one of its windows has the focus; the
# press comes through XWayland's XTEST, so sway's own bindsym never sees it.
x11_window_focused() {
  swaymsg "[shell=xwayland title=\"^$E2E_TITLE\"] focus" >/dev/null 2>&1 && [ "$(focused_shell)" = xwayland ]
}
e2e_wait_for 100 x11_window_focused || e2e_fail "the program's X11 window did not get the focus"
E2E_TRACE_READ=$(wc -l <"$E2E_TRACE" 2>/dev/null || echo 0)
wayland_copy '6*7'
DISPLAY=$xwayland_display xdotool key --clearmodifiers ctrl+alt+e || e2e_fail "xdotool could not press Ctrl+Alt+E"
e2e_await_trace "hotkey pressed: replaced"
e2e_wait_for 50 clipboard_is 42 || e2e_fail "after the grab's press the clipboard holds '$(clipboard)', not 42"

# ---- the clipboard of a Wayland client, evaluated from a shortcut without DISPLAY ----
echo "case: the clipboard of a Wayland client, evaluated from a shortcut without DISPLAY"
wayland_copy '6*7'
wayland_only "$E2E_PROGRAM_DIR/sumwright" --evaluate-clipboard >"$E2E_WORK/hand-over.log" 2>&1 ||
  e2e_fail "--evaluate-clipboard without DISPLAY failed: $(cat "$E2E_WORK/hand-over.log")"
e2e_wait_for 50 clipboard_is 42 || e2e_fail "after --evaluate-clipboard the clipboard holds '$(clipboard)', not 42"
# The hand-over needs no display at all.
wayland_copy '6*8'
env -u DISPLAY -u WAYLAND_DISPLAY "$E2E_PROGRAM_DIR/sumwright" --evaluate-clipboard >"$E2E_WORK/hand-over.log" 2>&1 ||
  e2e_fail "--evaluate-clipboard without any display failed: $(cat "$E2E_WORK/hand-over.log")"
e2e_wait_for 50 clipboard_is 48 || e2e_fail "after --evaluate-clipboard the clipboard holds '$(clipboard)', not 48"

# ---- a Wayland window in focus ----
echo "case: a Wayland window in focus: the bindsym recipe reads and writes the Wayland clipboard"
# sway serves its clipboard to XWayland only while an X11 window has the
# focus: the program reads it through data-control (wl-paste).
e2e_spawn "$E2E_WORK/foot.log" env -u DISPLAY WAYLAND_DISPLAY="$wayland_display" foot --app-id=sw-test-foot sleep 600
focused_app() {
  swaymsg -r -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        print(node.get("app_id") or node.get("name") or "")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
foot_focused() { swaymsg '[app_id="sw-test-foot"] focus' >/dev/null 2>&1 && [ "$(focused_app)" = sw-test-foot ]; }
e2e_wait_for 100 foot_focused || e2e_fail "foot did not get the focus (focused: '$(focused_app)'): $(cat "$E2E_WORK/foot.log")"
# Only the presses from here on count.
E2E_TRACE_READ=$(wc -l <"$E2E_TRACE")
wayland_copy '6*9'
x11_side_text=$(DISPLAY=$xwayland_display timeout 5 "$SW_CLIPBOARD_TEXT" 2>/dev/null)
[ "$x11_side_text" = '6*9' ] && echo "note: sway served the copy to the X11 side as well"
env -u DISPLAY WAYLAND_DISPLAY="$wayland_display" wtype -M ctrl -M alt e -m alt -m ctrl >"$E2E_WORK/wtype.log" 2>&1 ||
  e2e_fail "wtype could not press Ctrl+Alt+E: $(cat "$E2E_WORK/wtype.log")"
e2e_await_trace "hotkey pressed: replaced"
e2e_wait_for 50 clipboard_is 54 || e2e_fail "after the bindsym recipe with foot focused the clipboard holds '$(clipboard)'"
[ "$(focused_app)" = sw-test-foot ] || e2e_fail "foot lost the focus: '$(focused_app)' has it"
grep -q "read through data-control" "$E2E_WORK/program.log" || e2e_fail "the program did not take the data-control way"
bindsym_press() {
  env -u DISPLAY WAYLAND_DISPLAY="$wayland_display" wtype -M ctrl -M alt e -m alt -m ctrl >"$E2E_WORK/wtype.log" 2>&1 ||
    e2e_fail "wtype could not press Ctrl+Alt+E: $(cat "$E2E_WORK/wtype.log")"
}
# The same limits as on X11: a text over 64 KiB is not evaluated and stays,
long=$(printf '1+%.0s' $(seq 35000))1
wayland_copy "$long"
bindsym_press
e2e_await_trace "hotkey pressed: failed"
clipboard_is "$long" || e2e_fail "the clipboard changed after a text too long to evaluate"
# and a clipboard without text brings the window up and stays as it was.
printf '\x89PNG\r\n\x1a\n' | env -u DISPLAY WAYLAND_DISPLAY="$wayland_display" wl-copy --foreground --type image/png \
  >"$E2E_WORK/wl-copy-image.log" 2>&1 &
e2e_pids+=($!)
image_offered() { wayland_only wl-paste --list-types 2>/dev/null | grep -qx image/png; }
e2e_wait_for 50 image_offered || e2e_fail "wl-copy did not offer the picture: $(cat "$E2E_WORK/wl-copy-image.log")"
bindsym_press
e2e_await_trace "hotkey pressed: restored"
image_offered || e2e_fail "the picture left the clipboard"
e2e_stop_program

# ---- without XWayland: a Wayland window ----
echo "case: without XWayland: a Wayland window"
env -u DISPLAY WAYLAND_DISPLAY="$wayland_display" "$E2E_PROGRAM_DIR/sumwright" >"$E2E_WORK/program.log" 2>&1 &
E2E_PROGRAM_PID=$!
e2e_wait_for 200 shell_is xdg_shell ||
  e2e_fail "without DISPLAY the window's shell is '$(window_shell)', not xdg_shell"
# No grab and no portal on this bus: the title says to bind the command.
wayland_title() {
  swaymsg -r -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if (node.get("name") or "").startswith(sys.argv[1]) and node.get("shell") == "xdg_shell":
        print(node["name"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$E2E_TITLE" | head -n 1
}
not_available="$E2E_TITLE  (Ctrl+Alt+E not available; bind a desktop shortcut to sumwright --evaluate-clipboard)"
e2e_wait_for 100 test "$(wayland_title)" = "$not_available" || e2e_fail "the Wayland window's title is '$(wayland_title)'"
e2e_stop_program

# ---- the hotkey through the desktop portal ----
echo "case: the hotkey through the desktop portal"
# Debian 12's portal (1.16) has the GlobalShortcuts front end; a portal
# without it gets the stand-in serving the front end's interface directly.
record="$E2E_WORK/binds"
: >"$record"
standin=("/usr/bin/python3" "$here/tools/globalshortcuts-standin.py" --record "$record" --bound-trigger "Ctrl+Alt+K")
if grep -q org.freedesktop.portal.GlobalShortcuts /usr/libexec/xdg-desktop-portal; then
  standin_name=org.freedesktop.impl.portal.desktop.sumwrighttest
  mkdir -p "$E2E_WORK/portals"
  printf '[portal]\nDBusName=%s\nInterfaces=org.freedesktop.impl.portal.GlobalShortcuts;\nUseIn=sumwrighttest\n' \
    "$standin_name" >"$E2E_WORK/portals/sumwrighttest.portal"
  e2e_spawn "$E2E_WORK/standin.log" "${standin[@]}" "$standin_name"
  portal_pids=(${e2e_pids[-1]})
  e2e_wait_for 100 dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
    "string:$standin_name" >/dev/null 2>&1 || e2e_fail "the stand-in did not start: $(cat "$E2E_WORK/standin.log")"
  XDG_DESKTOP_PORTAL_DIR="$E2E_WORK/portals" XDG_CURRENT_DESKTOP=sumwrighttest \
    e2e_spawn "$E2E_WORK/portal.log" /usr/libexec/xdg-desktop-portal --verbose
  portal_pids+=(${e2e_pids[-1]})
else
  echo "note: this xdg-desktop-portal has no GlobalShortcuts front end; the stand-in serves it"
  standin_name=org.freedesktop.portal.Desktop
  e2e_spawn "$E2E_WORK/standin.log" "${standin[@]}" --frontend "$standin_name"
  portal_pids=(${e2e_pids[-1]})
fi
portal_offers_shortcuts() {
  dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
    org.freedesktop.DBus.Properties.Get string:org.freedesktop.portal.GlobalShortcuts string:version >/dev/null 2>&1
}
e2e_wait_for 100 portal_offers_shortcuts ||
  e2e_fail "the portal offers no GlobalShortcuts: $(tail -n 20 "$E2E_WORK/portal.log" "$E2E_WORK/standin.log" 2>/dev/null)"

binds() { grep -c '^evaluate-clipboard CTRL+ALT+E Evaluate the clipboard$' "$record"; }
binds_are() { [ "$(binds)" = "$1" ]; }
press_through_portal() {
  dbus-send --session --print-reply --dest="$standin_name" /org/freedesktop/portal/desktop \
    org.example.SumwrightTest.Press | grep -q 'boolean true'
}

for start in 1 2; do
  start_in_session
  e2e_wait_for 200 binds_are "$start" ||
    e2e_fail "start $start: binds recorded: $(cat "$record"); program: $(cat "$E2E_WORK/program.log")"
  e2e_wait_for 100 x11_title_is "$E2E_TITLE  (bound by the desktop: Ctrl+Alt+K)" ||
    e2e_fail "start $start: the title '$(x11_title)' does not show the key the desktop bound"
  wayland_copy "6*$((start + 6))"
  press_through_portal || e2e_fail "start $start: the stand-in had no binding to press"
  e2e_wait_for 50 clipboard_is $((6 * (start + 6))) ||
    { e2e_fail "start $start: after the portal's Activated the clipboard holds '$(clipboard)'; trace: $(cat "$E2E_TRACE")"; }
  dbus-send --session --print-reply --dest="$standin_name" /org/freedesktop/portal/desktop \
    org.example.SumwrightTest.ChangeTrigger "string:Ctrl+Shift+F$start" | grep -q 'boolean true' ||
    e2e_fail "start $start: the stand-in had no binding to change"
  e2e_wait_for 100 x11_title_is "$E2E_TITLE  (bound by the desktop: Ctrl+Shift+F$start)" ||
    e2e_fail "start $start: after ShortcutsChanged the title is '$(x11_title)'"
  e2e_stop_program
done

# ---- a session the desktop closes ----
echo "case: the desktop closes the session: the hotkey is bound again in a new one"
# Debian's front end does not pass a back end's Closed on; the stand-in
# serves the front end itself here, so its Closed reaches the program.
for pid in "${portal_pids[@]}"; do kill "$pid" && wait "$pid" 2>/dev/null; done
: >"$record"
e2e_spawn "$E2E_WORK/front.log" "${standin[@]}" --frontend org.freedesktop.portal.Desktop
e2e_wait_for 100 portal_offers_shortcuts || e2e_fail "the stand-in's front end did not start: $(cat "$E2E_WORK/front.log")"
press_front() {
  dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
    "org.example.SumwrightTest.$1" | grep -q 'boolean true'
}
start_in_session
e2e_wait_for 200 binds_are 1 || e2e_fail "no binding: $(cat "$record"); program: $(cat "$E2E_WORK/program.log")"
e2e_wait_for 100 x11_title_is "$E2E_TITLE  (bound by the desktop: Ctrl+Alt+K)" || e2e_fail "the title is '$(x11_title)'"
press_front CloseSession || e2e_fail "the stand-in had no session to close"
e2e_wait_for 100 binds_are 2 || e2e_fail "after Closed no new binding came: $(cat "$record"); program: $(cat "$E2E_WORK/program.log")"
grep -q "closed the hotkey's session" "$E2E_WORK/program.log" || e2e_fail "the program did not hear Closed"
e2e_wait_for 100 x11_title_is "$E2E_TITLE  (bound by the desktop: Ctrl+Alt+K)" ||
  e2e_fail "after the new session the title is '$(x11_title)'"
wayland_copy '6*6'
press_front Press || e2e_fail "the stand-in had no new binding to press"
e2e_wait_for 50 clipboard_is 36 || e2e_fail "after the new session's Activated the clipboard holds '$(clipboard)'"
e2e_stop_program
echo "PASSED"
