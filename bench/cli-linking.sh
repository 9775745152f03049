#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of sumwright-cli linked statically against the same program linked
# dynamically: both are built in Release (build/cli-static, build/cli-dynamic,
# only the sumwright-cli target), then run on empty input RUNS times in a row,
# the two taking turns for ROUNDS rounds, so that a burst of load elsewhere hits
# both alike. A tiny launcher forks and execs the program RUNS times and reports
# the wall time and the children's CPU time (user + sys) per run; the figures
# are the medians over the rounds.
#   bench/cli-linking.sh    Environment: ROUNDS (default 15), RUNS (default 200),
#                           JOBS (parallel build jobs, default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
rounds=${ROUNDS:-15}
runs=${RUNS:-200}

build_variant() {
  local dir=$root/build/cli-$1 static=$2
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUMWRIGHT_GUI=OFF -DSUMWRIGHT_BENCH=OFF \
    -DSUMWRIGHT_CLI_STATIC="$static" >/dev/null
  cmake --build "$dir" --target sumwright-cli --parallel "${JOBS:-4}" >/dev/null
  echo "$dir/cli/sumwright-cli"
}
static_cli=$(build_variant static ON)
dynamic_cli=$(build_variant dynamic OFF)
file "$static_cli" | grep -q 'statically linked' || { echo "cli-linking: $static_cli is not static" >&2; exit 1; }
file "$dynamic_cli" | grep -q 'dynamically linked' || { echo "cli-linking: $dynamic_cli is not dynamic" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/repeat.c" <<'C'
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  int runs = atoi(argv[1]);
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (int i = 0; i < runs; ++i) {
    pid_t child = fork();
    if (child == 0) {
      int in = open("/dev/null", O_RDONLY), out = open("/dev/null", O_WRONLY);
      if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
      execv(argv[2], argv + 2);
      _exit(127);
    }
    int status;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) >= 126) return 1;
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  struct rusage usage;
  getrusage(RUSAGE_CHILDREN, &usage);
  double wall = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
  double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
               usage.ru_stime.tv_usec / 1e6;
  printf("%.9f %.9f\n", wall / runs, cpu / runs);
  return 0;
}
C
cc -O2 -o "$work/repeat" "$work/repeat.c"

for ((r = 0; r < rounds; r++)); do
  "$work/repeat" "$runs" "$static_cli" >>"$work/static.txt"
  "$work/repeat" "$runs" "$dynamic_cli" >>"$work/dynamic.txt"
done

python3 - "$work" "$runs" "$rounds" <<'PY'
import statistics, sys
work, runs, rounds = sys.argv[1], sys.argv[2], sys.argv[3]
def medians(name):
    rows = [tuple(map(float, line.split())) for line in open(f"{work}/{name}.txt")]
    return statistics.median(r[0] for r in rows) * 1e3, statistics.median(r[1] for r in rows) * 1e3
static, dynamic = medians("static"), medians("dynamic")
print(f"sumwright-cli on empty input, {rounds} rounds of {runs} runs each, medians per run")
print("| linking | wall time | CPU time |")
print("|---|---|---|")
print(f"| static | {static[0]:.3f} ms | {static[1]:.3f} ms |")
print(f"| dynamic | {dynamic[0]:.3f} ms | {dynamic[1]:.3f} ms |")
print(f"| dynamic against static | {100 * (dynamic[0] / static[0] - 1):+.0f} % | {100 * (dynamic[1] / static[1] - 1):+.0f} % |")
PY
