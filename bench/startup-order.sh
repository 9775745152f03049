#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes bench/startup-order.txt: the symbols (mangled names) of the functions
# that the calculator runs from its start until a few seconds after its window
# is mapped. The Release link of `sumwright` (lld, --symbol-ordering-file, see
# cmake/StartupOrder.cmake) lays these functions out together,
# so that the start touches a few pages of the program file instead of pages
# all over it (the kernel maps the 64 KiB around every page touched).
#
#   bench/startup-order.sh [BUILD_DIR]   default build/release (Release)
#
# The start runs under valgrind's callgrind in a fresh program directory and
# configuration, under a private Xvfb. A function that is missing from the
# list is only placed with the rest of the code, so a list that lags behind
# the code costs pages, not correctness: rerun this after changing what the
# start does, and commit the list. Each Release build of sumwright prints how
# many listed symbols the program no longer has (bench/startup-order-missing.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-$root/build/release}
label=startup-order
# shellcheck source=common.sh
. "$root/bench/common.sh"
install_missing xvfb x11-utils valgrind binutils
build_release_target sumwright

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill -KILL "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "$label: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1

mkdir -p "$work/program" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
cp "$build/app/sumwright" "$work/program/sumwright"
# The window's title names the program's version, which the program tells.
title="Sumwright $("$work/program/sumwright" --version | sed -n '1s/^sumwright //p')"
HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime \
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/callgrind.out" \
  "$work/program/sumwright" >"$work/program.log" 2>&1 &
program_pid=$!

# Under valgrind the start takes seconds: wait for the window, then for the
# second after it that the start-up benchmark also counts.
for ((i = 0; i < 1200; i++)); do
  xwininfo -name "$title" 2>/dev/null | grep -q "Map State: IsViewable" && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; exit 1; }
  sleep 0.1
done
xwininfo -name "$title" 2>/dev/null | grep -q "Map State: IsViewable" ||
  { echo "$label: the window was not mapped" >&2; exit 1; }
sleep 30
# Dumped before the end: closing the window runs code that a start never needs.
callgrind_control --dump "$program_pid" >/dev/null
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

python3 - "$work" "$build" "$root/bench/startup-order.txt" <<'EOF'
import glob, os, re, subprocess, sys

work, build, target = sys.argv[1:]
dumps = sorted(glob.glob(os.path.join(work, "callgrind.out*")))
program = os.path.join(work, "program", "sumwright")

# Functions of the program file that ran.
# Names are compressed: "fn=(12) name" defines id 12, "fn=(12)" reuses it.
ran = []
seen = set()
for dump in dumps:
    objects, functions, current_object = {}, {}, None
    for line in open(dump, errors="replace"):
        key, _, value = line.rstrip("\n").partition("=")
        if key not in ("ob", "cob", "fn", "cfn"):
            continue
        match = re.match(r"\((\d+)\)(?: (.*))?", value)
        if not match:
            continue
        table = objects if key in ("ob", "cob") else functions
        if match.group(2) is not None:
            table[match.group(1)] = match.group(2)
        name = table.get(match.group(1))
        if key == "ob":
            current_object = name
        elif key == "fn" and current_object == program and name not in seen:
            seen.add(name)
            # callgrind marks recursion levels as name'2
            ran.append(name.split("'")[0])

# The functions the program file defines, by their symbols.
defined = set()
table = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True, check=True).stdout
for line in table.splitlines():
    fields = line.split()
    # address, type, name: text symbols only (global, local or weak)
    if len(fields) == 3 and fields[1] in "TtWw":
        defined.add(fields[2])

# Sorted by name: the start runs all of them, so their order among
# themselves matters little, and a sorted list changes only where the code did.
order = sorted({name for name in ran if name in defined})
if len(order) < 100:
    sys.exit(f"startup-order: only {len(order)} of the {len(ran)} functions run are symbols of the program")
with open(target, "w") as out:
    out.write("\n".join(order) + "\n")
print(f"startup-order: {len(order)} symbols of {len(ran)} functions run at start-up -> {target}")
EOF
