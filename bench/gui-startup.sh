#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the calculator window against the toolkit's floor (a bare Qt
# window with the same kinds of widgets, bench/BareWindow.cpp) and against
# SpeedCrunch and galculator from Debian's packages, under Xvfb: the time from
# starting the program to the X server mapping its main window (told by its
# title), its CPU time and its peak memory (max RSS) one second after that. A
# tiny X client of our own (built here with xcb) watches the root window for
# MapNotify before it starts the program, so no polling adds its own delay.
# The four take turns, ROUNDS times (default 10).
#
#   bench/gui-startup.sh [BUILD_DIR]   default build/release; the calculator is
#                                      built there in Release when missing
# Each sumwright run starts from a copy in a fresh program directory (where
# its settings file would go) with fresh configuration and runtime directories,
# so no single-instance lock or saved state of an earlier run is met; the peers
# get a fresh home directory. Every program is killed after the second, so
# none writes settings. Missing packages are installed with apt-get (as root
# or through sudo), never in CI.
#   UNITS_FILE=<file>  each sumwright run gets it as its custom units file
#   PEERS=0            sumwright alone, without the bare window and the peers
#                      (bench/categories-startup.sh uses both)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-$root/build/release}
label=gui-startup
# shellcheck source=common.sh
. "$root/bench/common.sh"
rounds=${ROUNDS:-10}
settle_ms=${SETTLE_MS:-1000}

peers=${PEERS:-1}
packages=(xvfb libxcb1-dev)
[ "$peers" = 0 ] || packages+=(speedcrunch galculator)

# mapwatch TITLE SETTLE_MS COMMAND...: starts COMMAND, waits for the MapNotify
# of a top-level window titled TITLE, waits SETTLE_MS more, kills the program
# and prints "map_seconds cpu_seconds max_rss_kib" (cpu and memory of the
# whole run).
build_mapwatch() {
  cat >"$work/mapwatch.c" <<'EOF'
#define _GNU_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

static xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), NULL);
  xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
  free(r);
  return a;
}

static int has_title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, const char* title) {
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), NULL);
  int same = r && xcb_get_property_value_length(r) == (int)strlen(title) &&
             memcmp(xcb_get_property_value(r), title, strlen(title)) == 0;
  free(r);
  return same;
}

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const char* title = argv[1];
  const int settle_ms = atoi(argv[2]);
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) return 2;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t net_wm_name = atom(c, "_NET_WM_NAME");
  xcb_flush(c);
  fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);

  const double start = now();
  pid_t child = fork();
  if (child == 0) {
    // The programs' own chatter would only clutter the table.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  if (child < 0) return 2;
  double mapped = -1;
  struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
  while (mapped < 0 && now() - start < 60) {
    xcb_generic_event_t* e;
    while (mapped < 0 && (e = xcb_poll_for_event(c))) {
      if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const double at = now();
        xcb_window_t w = ((xcb_map_notify_event_t*)e)->window;
        if (has_title(c, w, net_wm_name, title) || has_title(c, w, XCB_ATOM_WM_NAME, title)) mapped = at;
      }
      free(e);
    }
    if (mapped < 0) poll(&fd, 1, 100);
    if (xcb_connection_has_error(c)) break;
  }
  usleep(settle_ms * 1000);
  kill(child, SIGKILL);
  int status;
  struct rusage usage;
  wait4(child, &status, 0, &usage);
  const double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                     usage.ru_stime.tv_usec / 1e6;
  if (mapped < 0) {
    fprintf(stderr, "mapwatch: no window titled \"%s\" was mapped\n", title);
    return 1;
  }
  printf("%.6f %.6f %ld\n", mapped - start, cpu, usage.ru_maxrss);
  return 0;
}
EOF
  cc -O2 -o "$work/mapwatch" "$work/mapwatch.c" $(pkg-config --cflags --libs xcb)
}

install_missing "${packages[@]}"
build_release_target sumwright
[ "$peers" = 0 ] || build_release_target sumwright-bare-window
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
build_mapwatch

display=
for ((n = 120; n < 250; n++)); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || { echo "gui-startup: no free X display number" >&2; exit 1; }
# -noreset: otherwise the server resets whenever its last client leaves, and
# every program would pay for that.
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for ((i = 0; i < 100; i++)); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

# Alike for all four: X11, no desktop session, no session bus. GTK's
# accessibility bridge is turned off; Qt's has no switch and finds no bus.
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1
mkdir -p "$work/home"

# The window's title names the program's version, which the program tells.
title="Sumwright $("$build/app/sumwright" --version | sed -n '1s/^sumwright //p')"

# One start of sumwright from a fresh program directory.
start_sumwright() {
  local run=$work/run-$1
  mkdir -p "$run/program" "$run/config" "$run/runtime"
  chmod 700 "$run/runtime"
  cp "$build/app/sumwright" "$run/program/sumwright"
  [ -z "${UNITS_FILE:-}" ] || cp "$UNITS_FILE" "$run/program/SmwCustomUnits.Ini"
  HOME=$work/home XDG_CONFIG_HOME=$run/config XDG_RUNTIME_DIR=$run/runtime \
    "$work/mapwatch" "$title" "$settle_ms" "$run/program/sumwright"
  rm -rf "$run"
}

start_peer() {
  local title=$1
  shift
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/home/runtime \
    "$work/mapwatch" "$title" "$settle_ms" "$@"
}
mkdir -p "$work/home/runtime"
chmod 700 "$work/home/runtime"

names=("sumwright")
[ "$peers" = 0 ] || names+=("bare-Qt-window" "SpeedCrunch" "galculator")
load_before=$(cut -d' ' -f1 /proc/loadavg)
: >"$work/results"
# Round 0 is not counted: a program's first start in a fresh home directory
# builds caches (galculator's peak is then near three times its usual), and
# the first start after a build reads its files from disk.
for ((r = 0; r <= rounds; r++)); do
  {
    echo "sumwright $(start_sumwright "$r")"
    if [ "$peers" != 0 ]; then
      echo "bare-Qt-window $(start_peer "Bare Qt window" "$build/bench/sumwright-bare-window")"
      echo "SpeedCrunch $(start_peer SpeedCrunch speedcrunch)"
      echo "galculator $(start_peer galculator galculator)"
    fi
  } >"$work/round"
  [ "$r" -eq 0 ] || cat "$work/round" >>"$work/results"
  echo "round $r done" >&2
done

commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
git -C "$root" diff --quiet HEAD 2>/dev/null || commit="$commit (with uncommitted changes)"
python3 - "$work/results" "$rounds" "$commit" "$load_before" "${names[@]}" <<'EOF'
import datetime, os, platform, statistics, sys

results, rounds, commit, load_before, names = sys.argv[1], int(sys.argv[2]), sys.argv[3], float(sys.argv[4]), sys.argv[5:]
# Runs by round (a failed run leaves None), so that programs can be compared
# round by round: the rounds take turns, and a busy spell on the machine
# mostly hits neighbouring runs alike.
runs = {name: [] for name in names}
for line in open(results):
    fields = line.split()
    if fields and fields[0] in runs:
        runs[fields[0]].append((float(fields[1]), float(fields[2]), int(fields[3])) if len(fields) == 4 else None)
shown = {"bare-Qt-window": "bare Qt window"}

cpu_model = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
print(f"{datetime.date.today()}, {platform.node()}: {os.cpu_count()} x {cpu_model}, load average "
      f"{load_before:.1f} before and {os.getloadavg()[0]:.1f} after; Xvfb, {rounds} rounds, medians "
      f"and (in brackets) the fastest and slowest or smallest and largest; commit {commit}\n")
print("| program | window mapped after | CPU time (1 s after the map) | peak memory | runs |")
print("|---|---|---|---|---|")
rows = {}
for name in names:
    r = [x for x in runs[name] if x]
    if not r:
        print(f"| {shown.get(name, name)} | - | - | - | 0 |")
        continue
    rows[name] = tuple(statistics.median(x[i] for x in r) for i in range(3))
    m, cpu, rss = rows[name]
    low, high = min(x[0] for x in r), max(x[0] for x in r)
    rss_low, rss_high = min(x[2] for x in r), max(x[2] for x in r)
    print(f"| {shown.get(name, name)} | {m * 1000:.0f} ms ({low * 1000:.0f}-{high * 1000:.0f}) | {cpu * 1000:.0f} ms | "
          f"{rss / 1024:.1f} MiB ({rss_low / 1024:.1f}-{rss_high / 1024:.1f}) | {len(r)} |")

def paired(a, b, f):
    """f of the runs of a and b in the same round, where both ran."""
    values = [f(x, y) for x, y in zip(runs[a], runs[b]) if x and y]
    return (statistics.median(values), min(values), max(values)) if values else None

if "sumwright" in rows and ("galculator" in rows or "bare-Qt-window" in rows):
    print("\n| sumwright | of medians | round by round: median (range) | target | |")
    print("|---|---|---|---|---|")
if "sumwright" in rows and "galculator" in rows:
    ratio = rows["sumwright"][0] / rows["galculator"][0]
    m, low, high = paired("sumwright", "galculator", lambda x, y: x[0] / y[0])
    print(f"| start, time to the mapped window against galculator's | {ratio:.2f} | {m:.2f} ({low:.2f}-{high:.2f}) | "
          f"at most 0.6 | {'met' if ratio <= 0.6 else 'missed'} |")
if "sumwright" in rows and "bare-Qt-window" in rows:
    above = (rows["sumwright"][2] - rows["bare-Qt-window"][2]) / 1024
    m, low, high = paired("sumwright", "bare-Qt-window", lambda x, y: (x[2] - y[2]) / 1024)
    print(f"| peak memory above the bare Qt window's | {above:.2f} MiB | {m:.2f} ({low:.2f}-{high:.2f}) MiB | "
          f"at most 1.5 MiB | {'met' if above <= 1.5 else 'missed'} |")
    ratio = rows["sumwright"][0] / rows["bare-Qt-window"][0]
    m, low, high = paired("sumwright", "bare-Qt-window", lambda x, y: x[0] / y[0])
    print(f"| start against the bare Qt window's | {ratio:.2f} | {m:.2f} ({low:.2f}-{high:.2f}) | - | |")
EOF
