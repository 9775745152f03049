#!/usr/bin/env bash
# Start-up of the calculator window against SpeedCrunch and galculator from
# Debian's packages, under Xvfb: the time from starting the program to the
# X server mapping its main window (told by its title), its CPU time and its
# peak memory (max RSS) one second after that. A tiny X client of our own
# (built here with xcb) watches the root window for MapNotify before it starts
# the program, so no polling adds its own delay. The three take turns, ROUNDS
# times (default 10).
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
#   PEERS=0            sumwright alone (bench/categories-startup.sh uses both)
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

# Alike for all three: X11, no desktop session, no session bus. GTK's
# accessibility bridge is turned off; Qt's has no switch and finds no bus.
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1
mkdir -p "$work/home"

# One start of sumwright from a fresh program directory.
start_sumwright() {
  local run=$work/run-$1
  mkdir -p "$run/program" "$run/config" "$run/runtime"
  chmod 700 "$run/runtime"
  cp "$build/app/sumwright" "$run/program/sumwright"
  [ -z "${UNITS_FILE:-}" ] || cp "$UNITS_FILE" "$run/program/SmwCustomUnits.Ini"
  HOME=$work/home XDG_CONFIG_HOME=$run/config XDG_RUNTIME_DIR=$run/runtime \
    "$work/mapwatch" "Sumwright 2.3b" "$settle_ms" "$run/program/sumwright"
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
[ "$peers" = 0 ] || names+=("SpeedCrunch" "galculator")
: >"$work/results"
for ((r = 1; r <= rounds; r++)); do
  echo "sumwright $(start_sumwright "$r")" >>"$work/results"
  if [ "$peers" != 0 ]; then
    echo "SpeedCrunch $(start_peer SpeedCrunch speedcrunch)" >>"$work/results"
    echo "galculator $(start_peer galculator galculator)" >>"$work/results"
  fi
  echo "round $r done" >&2
done

python3 - "$work/results" "$rounds" "${names[@]}" <<'EOF'
import datetime, os, platform, statistics, sys

results, rounds, names = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
runs = {name: [] for name in names}
for line in open(results):
    fields = line.split()
    if len(fields) == 4:
        runs[fields[0]].append((float(fields[1]), float(fields[2]), int(fields[3])))

cpu_model = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
print(f"{datetime.date.today()}, {platform.node()}: {os.cpu_count()} x {cpu_model}, "
      f"load average {os.getloadavg()[0]:.1f}; Xvfb, {rounds} rounds, medians\n")
print("| program | window mapped after | fastest | CPU time (1 s after the map) | peak memory | runs |")
print("|---|---|---|---|---|---|")
rows = {}
for name in names:
    r = runs[name]
    if not r:
        print(f"| {name} | - | - | - | - | 0 |")
        continue
    rows[name] = (statistics.median(x[0] for x in r), min(x[0] for x in r),
                  statistics.median(x[1] for x in r), statistics.median(x[2] for x in r))
    m, fastest, cpu, rss = rows[name]
    print(f"| {name} | {m * 1000:.0f} ms | {fastest * 1000:.0f} ms | {cpu * 1000:.0f} ms | {rss / 1024:.1f} MiB | {len(r)} |")

if "sumwright" in rows and "galculator" in rows:
    sw, gal = rows["sumwright"], rows["galculator"]
    print("\n| sumwright against galculator | ratio | target | |")
    print("|---|---|---|---|")
    ratio = sw[0] / gal[0]
    print(f"| start (time to the mapped window) | {ratio:.2f} | at most 0.8 | {'met' if ratio <= 0.8 else 'missed'} |")
    ratio = sw[3] / gal[3]
    print(f"| peak memory | {ratio:.2f} | at most 1 | {'met' if ratio <= 1 else 'missed'} |")
EOF
