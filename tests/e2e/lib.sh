# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the end-to-end tests: a private X server, the real program
# started from a copy in a temporary program directory (so its settings file
# is written there and never beside the build), and the desktop parts a test
# asks for. Every process started here is ended by its process id on exit.
#   source "$(dirname "$0")/../e2e/lib.sh"
#   e2e_require Xvfb xwininfo xdotool      # exit 77 (skipped) when one is missing
#   e2e_start_xvfb [WIDTHxHEIGHT]             (1280x1024 unless given)
#   e2e_start_window_manager                  (E2E_WINDOW_MANAGER: openbox or xfwm4)
#   e2e_start_tray                            (trayer, reserving a strip at the top)
#   e2e_double_click_tray_icon                (the program's icon in it)
#   e2e_install_program "$program" [settings.ini]
#   e2e_start_program; e2e_wait_window
#   ... e2e_fail "message" ...
#   e2e_evaluate_expecting "$window" 2+3 5  # typed, Enter twice, copied, checked
#   e2e_clipboard_text; e2e_window_geometry "$window"   # "x y width height"
#   e2e_await_trace "hotkey pressed: failed" # the program handled the event so
#   e2e_stop_program                        # SIGTERM, waits, checks status 0
# The program directory is $E2E_PROGRAM_DIR, its settings file $E2E_INI.
# A check that the program did NOT act first awaits the trace line saying it
# handled the event; a pause proves nothing.

# The version comes from CMake through ctest's environment (SUMWRIGHT_VERSION).
E2E_TITLE="Sumwright ${SUMWRIGHT_VERSION:?ctest sets SUMWRIGHT_VERSION to the version of the program}"
E2E_WORK=$(mktemp -d)
E2E_PROGRAM_DIR="$E2E_WORK/program"
E2E_INI="$E2E_PROGRAM_DIR/Sumwright.INI"
E2E_PROGRAM_PID=
E2E_TRACE="$E2E_WORK/trace"
E2E_TRACE_READ=0
E2E_TRACE_LINE=
e2e_pids=()

e2e_cleanup() {
  [ -n "$E2E_PROGRAM_PID" ] && kill -KILL "$E2E_PROGRAM_PID" 2>/dev/null
  local i
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    kill "${e2e_pids[i]}" 2>/dev/null && wait "${e2e_pids[i]}" 2>/dev/null
  done
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAILED: $*" >&2
  [ -f "$E2E_WORK/program.log" ] && { echo "--- program output:" >&2; cat "$E2E_WORK/program.log" >&2; }
  exit 1
}

# Skips the test (exit 77) when a tool it needs is not installed.
e2e_require() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is not installed (./dev installs it)"
      exit 77
    fi
  done
}

# Polls a command every 0.1 s, at most `tries` times.
e2e_wait_for() {
  local tries=$1 i
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts a background process and remembers its id for the cleanup.
e2e_spawn() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  e2e_pids+=($!)
}

e2e_start_xvfb() {
  local size=${1:-1280x1024}
  # Xvfb takes a free display number itself and writes it to fd 3: tests that
  # run side by side (ctest -j) never pick the same number.
  : >"$E2E_WORK/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp 3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
  e2e_pids+=($!)
  e2e_wait_for 100 grep -q '[0-9]' "$E2E_WORK/display" || e2e_fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$E2E_WORK/display")"
  e2e_wait_for 100 xwininfo -root >/dev/null 2>&1 || e2e_fail "Xvfb did not start on $DISPLAY: $(cat "$E2E_WORK/xvfb.log")"
}

# A window manager, for stay-on-top, focus, minimising and restoring: the one
# E2E_WINDOW_MANAGER names (ctest runs some tests once under each), openbox
# by default. The two draw frames of different sizes.
E2E_WINDOW_MANAGER=${E2E_WINDOW_MANAGER:-openbox}
e2e_start_window_manager() {
  e2e_require "$E2E_WINDOW_MANAGER"
  case $E2E_WINDOW_MANAGER in
    openbox) e2e_start_openbox ;;
    xfwm4) e2e_start_xfwm4 ;;
    *) e2e_fail "unknown window manager $E2E_WINDOW_MANAGER" ;;
  esac
  e2e_wait_for 100 e2e_has_window_manager || e2e_fail "$E2E_WINDOW_MANAGER did not start: $(cat "$E2E_WORK/wm.log")"
}
# E2E_OPENBOX_TITLE_LAYOUT, when set, replaces the order of openbox's title
# bar parts (NLIMC by default: icon, label, minimise, maximise, close).
e2e_start_openbox() {
  local config=()
  if [ -n "${E2E_OPENBOX_TITLE_LAYOUT:-}" ]; then
    sed "s|<titleLayout>[A-Z]*</titleLayout>|<titleLayout>$E2E_OPENBOX_TITLE_LAYOUT</titleLayout>|" \
      /etc/xdg/openbox/rc.xml >"$E2E_WORK/openbox-rc.xml" || e2e_fail "no openbox settings in /etc/xdg/openbox"
    grep -q "<titleLayout>$E2E_OPENBOX_TITLE_LAYOUT<" "$E2E_WORK/openbox-rc.xml" ||
      e2e_fail "the openbox settings name no titleLayout"
    config=(--config-file "$E2E_WORK/openbox-rc.xml")
  fi
  e2e_spawn "$E2E_WORK/wm.log" openbox --sm-disable "${config[@]}"
}
# xfwm4 reads its settings from xfconfd over a session bus: both run here on
# a private bus that only xfwm4 is told of, each ended by its own id.
e2e_start_xfwm4() {
  e2e_require dbus-daemon
  local xfconfd bus="unix:path=$E2E_WORK/bus"
  xfconfd=$(ls /usr/lib/*/xfce4/xfconf/xfconfd 2>/dev/null | head -n 1)
  [ -x "$xfconfd" ] || { echo "SKIPPED: xfconfd is not installed (./dev installs xfwm4)"; exit 77; }
  e2e_spawn "$E2E_WORK/dbus.log" dbus-daemon --session --nofork --nopidfile --address="$bus"
  e2e_wait_for 100 test -S "$E2E_WORK/bus" || e2e_fail "dbus-daemon did not start: $(cat "$E2E_WORK/dbus.log")"
  e2e_spawn "$E2E_WORK/xfconfd.log" env DBUS_SESSION_BUS_ADDRESS="$bus" "$xfconfd"
  # No compositor: Xvfb has no GLX, and frames are what the tests look at.
  e2e_spawn "$E2E_WORK/wm.log" env DBUS_SESSION_BUS_ADDRESS="$bus" xfwm4 --compositor=off --sm-client-disable
}
e2e_has_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A notification area that reserves a strip at the top of the screen, as a
# desktop's panel does: the window manager leaves it out of the work area.
E2E_TRAY_HEIGHT=32
e2e_start_tray() {
  e2e_require trayer
  e2e_spawn "$E2E_WORK/trayer.log" trayer --edge top --align right --widthtype request \
    --height "$E2E_TRAY_HEIGHT" --SetDockType true --SetPartialStrut true --transparent false
  e2e_wait_for 100 e2e_has_tray || e2e_fail "trayer did not start: $(cat "$E2E_WORK/trayer.log")"
  if e2e_has_window_manager; then
    e2e_wait_for 100 e2e_work_area_reserved ||
      e2e_fail "the work area leaves no room for the tray: $(xprop -root _NET_WORKAREA)"
  fi
}
# The program's icon window in the notification area (Qt gives it the
# program's class), or nothing.
e2e_tray_icon() {
  local id
  for id in $(xdotool search --class sumwright 2>/dev/null); do
    [ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" -le 64 ] 2>/dev/null && { echo "$id"; return 0; }
  done
  return 1
}
# Double-clicks the program's tray icon, as the user restores the window.
e2e_double_click_tray_icon() {
  local icon
  e2e_wait_for 100 e2e_tray_icon >/dev/null || e2e_fail "no icon in the notification area"
  icon=$(e2e_tray_icon)
  xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 80 1 || e2e_fail "xdotool click on the tray icon"
}
# Whether the X window is mapped and on the screen.
e2e_window_mapped() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}
e2e_has_tray() {
  xdotool search --class trayer >/dev/null 2>&1
}
e2e_work_area_reserved() {
  [ "$(e2e_work_area | awk '{print $2}')" -ge "$E2E_TRAY_HEIGHT" ] 2>/dev/null
}
# The work area of the first desktop: "x y width height".
e2e_work_area() {
  xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | awk '{print $1, $2, $3, $4}'
}

# The frame of a managed window, "x y width height": the client's place and
# size widened by the frame extents the window manager announces.
e2e_frame_of() {
  local id=$1 x y w h left right top bottom
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))"
}

# Whether the window manager offers `action` (MINIMIZE, MAXIMIZE_HORZ, ...)
# for the window: what its title bar's buttons and menu offer.
e2e_window_allows() {
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q "_NET_WM_ACTION_$2\b"
}
# How many buttons openbox draws in the title bar over the window, its icon
# included: each is a square child window of the title bar, mapped only while
# shown (the label and the resize edges in it are not square). The title bar
# is the frame's child, other than the window itself, with the most children.
e2e_openbox_title_buttons() {
  local frame part title= most=0 count width height
  frame=$(xwininfo -id "$1" -children | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$frame" ] || return 1
  for part in $(xwininfo -id "$frame" -children | awk '/^ +0x/ {print $1}'); do
    ((part == $1)) && continue
    count=$(xwininfo -id "$part" -children | awk '/^ +0x/' | wc -l)
    ((count > most)) && { most=$count; title=$part; }
  done
  [ -n "$title" ] || return 1
  count=0
  for part in $(xwininfo -id "$title" -children | awk '/^ +0x/ {print $1}'); do
    read -r width height < <(xwininfo -id "$part" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
    [ "$width" = "$height" ] && e2e_window_mapped "$part" && count=$((count + 1))
  done
  echo "$count"
}
# Whether the window has neither a minimise nor a maximise button: it asks
# for neither in its Motif hints (decorations without 0x20 and 0x40,
# functions without 0x8 and 0x10), and the window manager, which may go by
# other hints (openbox by the window's type), offers neither: its
# _NET_WM_ALLOWED_ACTIONS hold no MINIMIZE and no MAXIMIZE_HORZ or _VERT.
e2e_window_has_no_minimise_maximise() {
  local hints flags functions decorations
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
  read -r flags functions decorations _ <<<"$hints"
  [ -n "$decorations" ] || return 1
  (( (flags & 1) && (functions & 0x18) )) && return 1
  (( (flags & 2) && (decorations & 0x60) )) && return 1
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q '_NET_WM_ACTION_CLOSE' || return 1
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -Eq '_NET_WM_ACTION_(MINIMIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)\b' && return 1
  return 0
}
# Whether two frames ("x y width height") share any pixel.
e2e_frames_overlap() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] && [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}

# Copies the program into the temporary program directory, with a settings
# file when one is given. Settings that other parts of the program keep per
# user (the runtime lock, the program's path record) go to temporary folders too.
e2e_install_program() {
  local program=$1 settings=${2:-}
  mkdir -p "$E2E_PROGRAM_DIR" "$E2E_WORK/runtime" "$E2E_WORK/config"
  chmod 700 "$E2E_WORK/runtime"
  cp "$program" "$E2E_PROGRAM_DIR/sumwright"
  [ -n "$settings" ] && cp "$settings" "$E2E_INI"
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime" XDG_CONFIG_HOME="$E2E_WORK/config" QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}

# Under AddressSanitizer the program's exit does no leak check here: with a
# real X server, D-Bus and a tray host, their libraries keep buffers whose
# stacks end in unknown frames that the suppression list cannot name. The
# widget tests check the program's own code for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

e2e_start_program() {
  SUMWRIGHT_TRACE="$E2E_TRACE" "$E2E_PROGRAM_DIR/sumwright" "$@" >"$E2E_WORK/program.log" 2>&1 &
  E2E_PROGRAM_PID=$!
}

# The program's trace (SUMWRIGHT_TRACE): one line per handled event, "event:
# what came of it". Each line is read once, in order.
# Waits for the next line of the event `expected` names (its text before
# ": "), passing over other events' lines, and fails unless it is `expected`.
e2e_await_trace() {
  local expected=$1 event=${1%%: *}
  e2e_wait_for 100 e2e_next_trace_line "$event" ||
    e2e_fail "the program traced no \"$event\" event (awaited \"$expected\"); its trace: $(cat "$E2E_TRACE" 2>/dev/null)"
  [ "$E2E_TRACE_LINE" = "$expected" ] || e2e_fail "the program traced \"$E2E_TRACE_LINE\", not \"$expected\""
}
# Sets E2E_TRACE_LINE to the next unread line of `event`; false when none came yet.
e2e_next_trace_line() {
  local event=$1 number=0 line
  [ -f "$E2E_TRACE" ] || return 1
  # A line still being written has no line end yet: read stops before it.
  while IFS= read -r line; do
    number=$((number + 1))
    ((number <= E2E_TRACE_READ)) && continue
    E2E_TRACE_READ=$number
    if [[ "$line" == "$event: "* ]]; then
      E2E_TRACE_LINE=$line
      return 0
    fi
  done <"$E2E_TRACE"
  return 1
}

e2e_window_count() {
  xwininfo -root -tree | grep -c "\"$E2E_TITLE"
}
e2e_has_window() {
  [ "$(e2e_window_count)" -ge 1 ]
}
# Waits for the main window and prints its X id.
e2e_wait_window() {
  e2e_wait_for 200 e2e_has_window || e2e_fail "no window titled \"$E2E_TITLE\""
  local id
  id=$(xdotool search --name "^$E2E_TITLE" | head -n 1)
  [ -n "$id" ] || e2e_fail "xdotool finds no window titled \"$E2E_TITLE\""
  echo "$id"
}

# Gives the window the focus: activated through the window manager, or
# focused directly where the window manager does not activate it.
e2e_focus_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" ||
    e2e_fail "cannot focus the window"
}

# Ends the program with SIGTERM (as a session end does) and checks status 0.
e2e_stop_program() {
  kill -TERM "$E2E_PROGRAM_PID"
  wait "$E2E_PROGRAM_PID"
  local status=$?
  E2E_PROGRAM_PID=
  [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status after SIGTERM"
}

# The X clipboard's text, read with the tool SW_CLIPBOARD_TEXT names (at the
# X server's own scale).
e2e_clipboard_text() {
  env -u QT_SCALE_FACTOR "$SW_CLIPBOARD_TEXT" 2>/dev/null
}
e2e_clipboard_is() {
  [ "$(e2e_clipboard_text)" = "$1" ]
}

# Puts a marker of the test's own on the clipboard and waits until it is
# there, so that what a check reads afterwards was copied after it. The
# marker differs at each call: an earlier copy of the same text cannot pass.
E2E_MARKER=
e2e_mark_clipboard() {
  e2e_require xclip
  E2E_MARKER="sumwright-test-marker-$RANDOM$RANDOM"
  printf '%s' "$E2E_MARKER" | xclip -selection clipboard || e2e_fail "xclip cannot set the clipboard"
  e2e_wait_for 50 e2e_clipboard_is "$E2E_MARKER" || e2e_fail "xclip did not take the clipboard"
}
# True once something has replaced the marker.
e2e_clipboard_replaced() {
  local text
  text=$(e2e_clipboard_text) && [ "$text" != "$E2E_MARKER" ]
}

# Empties the input line of `window`, types `expression`, presses Enter twice
# (the result then stands in the input) and Ctrl+C over a marker, and checks
# that the copy is `expected`.
e2e_evaluate_expecting() {
  local window=$1 expression=$2 expected=$3
  xdotool windowfocus --sync "$window" || e2e_fail "cannot focus the window"
  xdotool key --delay 20 ctrl+a BackSpace || e2e_fail "xdotool key"
  xdotool type --delay 20 "$expression" || e2e_fail "xdotool type"
  e2e_mark_clipboard
  xdotool key --delay 20 Return Return ctrl+c || e2e_fail "xdotool key"
  e2e_wait_for 100 e2e_clipboard_replaced || e2e_fail "$expression: nothing was copied"
  e2e_clipboard_is "$expected" || e2e_fail "$expression gives '$(e2e_clipboard_text)', not $expected"
  echo "$expression gives $expected"
}

# Enter twice puts the result into the input line and Ctrl+C copies it over
# a marker; checks that the copy is `expected`. `step` names what was typed.
e2e_enter_expecting() {
  local expected=$1 step=$2
  e2e_mark_clipboard
  xdotool key --delay 30 Return Return ctrl+c || e2e_fail "xdotool key"
  e2e_wait_for 100 e2e_clipboard_replaced || e2e_fail "$step: nothing was copied"
  e2e_clipboard_is "$expected" || e2e_fail "$step: the input holds '$(e2e_clipboard_text)', not $expected"
  echo "$step: $expected"
}

# The window's place and size on the screen: "x y width height".
e2e_window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF}
    /Height:/ {h=$NF} END {print x, y, w, h}'
}

# The value of `key` in `section` of the settings file.
e2e_ini_value() {
  awk -v section="[$1]" -v key="$2" '/^\[/ { inside = (tolower($0) == tolower(section)); next }
    inside && index($0, "=") { k = substr($0, 1, index($0, "=") - 1); if (tolower(k) == tolower(key)) { print substr($0, index($0, "=") + 1); exit } }' "$E2E_INI"
}
