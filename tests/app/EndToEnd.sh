#!/usr/bin/env bash
# Starts the real program under Xvfb from a temporary program directory, so
# that its settings file is written there: finds its window, checks that a
# second start ends at once with status 0, types 2+3 and Enter twice into the
# input line (the input then holds the result 5, which Ctrl+C copies), ends
# the session with SIGTERM and reads the settings file the program wrote.
#   EndToEnd.sh <sumwright> <sw_screen_grab> <sw_clipboard_text>
# With SW_SCREENSHOT=<file.png> it also saves a picture of the window's area.
set -uo pipefail

program=$1
grab=$2
clipboard_text=$3

for tool in Xvfb xwininfo xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (apt-get install xvfb x11-utils xdotool)"
    exit 77
  fi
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

fail() {
  echo "FAILED: $*" >&2
  [ -f "$work/program.log" ] && { echo "--- program output:" >&2; cat "$work/program.log" >&2; }
  exit 1
}

# Polls a condition every 0.1 s, at most `tries` times.
wait_for() {
  local tries=$1; shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

mkdir -p "$work/program" "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
cp "$program" "$work/program/sumwright"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

display=
for ((n = 90; n < 200; n++)); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
wait_for 100 xwininfo -root >/dev/null 2>&1 || fail "Xvfb did not start on $display: $(cat "$work/xvfb.log")"

window_count() {
  xwininfo -root -tree | grep -c '"Sumwright 2.3b"'
}
has_window() {
  [ "$(window_count)" -ge 1 ]
}

"$work/program/sumwright" >"$work/program.log" 2>&1 &
program_pid=$!
wait_for 200 has_window || fail "no window titled \"Sumwright 2.3b\""
echo "window: $(xwininfo -root -tree | grep '"Sumwright 2.3b"')"

timeout 30 "$work/program/sumwright" >"$work/second.log" 2>&1
second_status=$?
[ "$second_status" -eq 0 ] || fail "second start ended with status $second_status: $(cat "$work/second.log")"
kill -0 "$program_pid" 2>/dev/null || fail "the first instance ended"
[ "$(window_count)" -eq 1 ] || fail "expected one window, found $(window_count)"
echo "second start: status 0, one window"

# Keys go through the X server (XTest) to the window that has the input focus;
# without a window manager the focus is given by hand.
window_id=$(xdotool search --name '^Sumwright 2\.3b$' | head -n 1)
[ -n "$window_id" ] || fail "xdotool finds no window titled \"Sumwright 2.3b\""
xdotool windowfocus --sync "$window_id" || fail "cannot focus the window"
xdotool type --delay 20 '2+3' || fail "xdotool type"
xdotool key --delay 20 Return Return ctrl+c || fail "xdotool key"
# The copy comes after both Enters, so once the clipboard holds 5 the keys
# have all been handled.
clipboard_is() {
  [ "$("$clipboard_text" 2>/dev/null)" = "$1" ]
}
wait_for 100 clipboard_is 5 || fail "after 2+3 and Enter twice the copied input is '$("$clipboard_text")', not 5"
echo "typed 2+3, Enter, Enter: the input holds 5"

if [ -n "${SW_SCREENSHOT:-}" ]; then
  sleep 1
  read -r x y w h < <(xwininfo -name "Sumwright 2.3b" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
         END {print x, y, w, h}')
  "$grab" "$SW_SCREENSHOT" "$x" "$y" "$w" "$h" || fail "screenshot"
  echo "screenshot: $SW_SCREENSHOT"
fi

kill -TERM "$program_pid"
wait "$program_pid"
first_status=$?
program_pid=
[ "$first_status" -eq 0 ] || fail "the program ended with status $first_status after SIGTERM"

ini="$work/program/Sumwright.INI"
[ -f "$ini" ] || fail "no $ini"
section_keys() {
  awk -v section="[$1]" '/^\[/ { inside = ($0 == section); next } inside && /=/ { sub(/=.*/, ""); print }' "$ini"
}
options=$(section_keys Options | sort | tr '\n' ' ')
[ "$options" = "CategoriesPerPage CustomCategoriesFile EachesSize ScientificNotation StartMinimized " ] ||
  fail "[Options] holds: $options"
bounds=$(section_keys MainFormControls | grep '^Form' | tr '\n' ' ')
[ "$bounds" = "FormHeight FormWidth FormTop FormLeft " ] || fail "[MainFormControls] bounds: $bounds"
grep -qx "CustomCategoriesFile=$work/program/SmwCustomUnits.Ini" "$ini" || fail "CustomCategoriesFile: $(grep Custom "$ini")"
input=$(awk '/^\[/ { inside = ($0 == "[MainFormControls]"); next } inside && /^edtInput\.Text=/' "$ini")
[ "$input" = "edtInput.Text=5" ] || fail "[MainFormControls] holds '$input', not edtInput.Text=5"
grep -q "$work/program/sumwright" "$work/config/Ostrel/Calculator.conf" ||
  fail "the program's path is not recorded in Ostrel/Calculator"
echo "settings file: [Options] $options; [MainFormControls] $bounds, $input"
echo "PASSED"
