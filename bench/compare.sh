#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times sumwright-cli against the calculators of Debian's packages on the same
# corpus, each line written in each tool's own syntax (bench/corpus/generate.py):
#   expressions       sumwright-cli  vs  bc -l  and  qalc -t -f FILE
#   unit conversions  sumwright-cli --unit km --unit hr ...  vs  units -t
#                     (GNU units' batch mode: "5 mi" and "km" on alternate lines)
# Every round runs each tool on empty input and then on its corpus, the tools
# taking turns, so that a burst of load elsewhere hits them alike. A tiny
# launcher (built here) reports each run's wall time, CPU time (user + sys of
# the child) and peak memory (max RSS); the rates are lines per second with the
# empty run's time subtracted, both the medians over the rounds. At the end every
# tool's results are checked against the values the generator computed.
#
#   bench/compare.sh [BUILD_DIR]     default build/release; sumwright-cli is
#                                    built there in Release when missing
# Environment: ROUNDS (default 9), QALC_ROUNDS (default 2: qalc's front end
# waits about 20 ms per line, so one run takes a minute of wall time;
# 0 leaves qalc out), EXPRESSIONS and CONVERSIONS (default 3000 each).
# Missing peers are installed with apt-get (as root or through sudo), never in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-$root/build/release}
label=compare
# shellcheck source=common.sh
. "$root/bench/common.sh"
rounds=${ROUNDS:-9}
qalc_rounds=${QALC_ROUNDS:-2}
expressions=${EXPRESSIONS:-3000}
conversions=${CONVERSIONS:-3000}

peers=(bc qalc units)

# launch INPUT OUTPUT COMMAND...: runs COMMAND with INPUT as standard input and
# OUTPUT as standard output and prints "wall_seconds cpu_seconds max_rss_kib".
# Small on purpose: the child's peak memory counts the launcher's pages until
# exec, so a launcher the size of a Python interpreter would hide the tools'.
build_launcher() {
  cat >"$work/launch.c" <<'EOF'
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child = fork();
  if (child == 0) {
    int in = open(argv[1], O_RDONLY), out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  int status;
  struct rusage usage;
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return 2;
  clock_gettime(CLOCK_MONOTONIC, &end);
  double wall = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
  double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
               usage.ru_stime.tv_usec / 1e6;
  printf("%.6f %.6f %ld\n", wall, cpu, usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) < 126 ? 0 : 1;
}
EOF
  cc -O2 -o "$work/launch" "$work/launch.c"
}

install_missing "${peers[@]}"
build_release_target sumwright-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build_launcher
python3 "$root/bench/corpus/generate.py" "$work" "$expressions" "$conversions"
: >"$work/empty.txt"
# qalc reads and writes its settings under the home directory: a fresh one
# gives the defaults every time and leaves the user's alone.
mkdir -p "$work/home"

python3 - "$work" "$build/cli/sumwright-cli" "$rounds" "$qalc_rounds" <<'EOF'
import datetime, os, platform, re, statistics, subprocess, sys

work, cli, rounds, qalc_rounds = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
unit_args = open(f"{work}/sumwright-units.args").read().split()
qalc_env = dict(os.environ, HOME=f"{work}/home", XDG_CONFIG_HOME=f"{work}/home/.config",
                XDG_DATA_HOME=f"{work}/home/.local/share")
# bc breaks long numbers over lines unless told not to.
bc_env = dict(os.environ, BC_LINE_LENGTH="0")

# name, work, command, corpus, expected values, environment, rounds it runs in
jobs = [
    ("sumwright-cli", "expressions", [cli], "sumwright.txt", "expected.txt", None, rounds),
    ("bc -l", "expressions", ["bc", "-lq"], "bc.txt", "expected.txt", bc_env, rounds),
    ("qalc", "expressions", ["qalc", "-t", "-f"], "qalc.txt", "expected.txt", qalc_env, qalc_rounds),
    ("sumwright-cli --unit", "conversions", [cli] + unit_args, "sumwright-units.txt",
     "units-expected.txt", None, rounds),
    ("units -t", "conversions", ["units", "-t"], "units.txt", "units-expected.txt", None, rounds),
]
# QALC_ROUNDS=0 leaves qalc out, for a quick look at the others.
jobs = [job for job in jobs if job[6] > 0]


def launch(command, corpus, env, output):
    # qalc takes its file as an argument, the others read standard input.
    if command[0] == "qalc":
        command, stdin = command + [f"{work}/{corpus}"], f"{work}/empty.txt"
    else:
        stdin = f"{work}/{corpus}"
    line = subprocess.run([f"{work}/launch", stdin, output] + command, env=env,
                          check=True, capture_output=True, text=True).stdout.split()
    return float(line[0]), float(line[1]), int(line[2])


runs = {job[0]: {"empty": [], "full": []} for job in jobs}
for r in range(max(rounds, qalc_rounds)):
    for name, _, command, corpus, _, env, job_rounds in jobs:
        if r >= job_rounds:
            continue
        runs[name]["empty"].append(launch(command, "empty.txt", env, "/dev/null"))
        runs[name]["full"].append(launch(command, corpus, env, f"{work}/{name.split()[0]}-{corpus}.out"))
    print(f"round {r + 1} done", file=sys.stderr)


def number(text):
    text = re.sub(r"'[^']*'$", "", text.strip().replace("\u2212", "-"))
    return float(text)


def disagreements(name, corpus, expected):
    got = open(f"{work}/{name.split()[0]}-{corpus}.out").read().splitlines()
    want = [float(x) for x in open(f"{work}/{expected}").read().split()]
    bad = len(want) - len(got)
    for text, value in zip(got, want):
        try:
            bad += abs(number(text) - value) > 1e-7 * max(abs(value), 1e-9)
        except ValueError:
            bad += 1
    return bad


lines = {"expressions": sum(1 for _ in open(f"{work}/sumwright.txt")),
         "conversions": sum(1 for _ in open(f"{work}/sumwright-units.txt"))}
rows = {}
for name, kind, _, corpus, expected, _, _ in jobs:
    empty, full = runs[name]["empty"], runs[name]["full"]
    n = lines[kind]
    rows[name] = {
        "kind": kind,
        "cpu": statistics.median(f[1] for f in full),
        "wall": statistics.median(f[0] for f in full),
        "rss": max(f[2] for f in full),
        "start_cpu": statistics.median(e[1] for e in empty),
        "start_wall": statistics.median(e[0] for e in empty),
        "start_rss": max(e[2] for e in empty),
        "bad": disagreements(name, corpus, expected),
        "lines": n,
    }
    row = rows[name]
    row["rate_cpu"] = n / (row["cpu"] - row["start_cpu"]) if row["cpu"] > row["start_cpu"] else float("nan")
    row["rate_wall"] = n / (row["wall"] - row["start_wall"]) if row["wall"] > row["start_wall"] else float("nan")


def rate(x):
    return f"{x:,.0f}"


def ms(x):
    return f"{x * 1000:.1f} ms"


cpu_model = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
print(f"{datetime.date.today()}, {platform.node()}: {os.cpu_count()} x {cpu_model}, "
      f"load average {os.getloadavg()[0]:.1f}; {rounds} rounds ({qalc_rounds} for qalc), "
      f"{lines['expressions']} expressions, {lines['conversions']} conversions\n")
print("| tool | work | lines/s (CPU) | lines/s (wall) | CPU time | wall time | peak memory "
      "| start-up CPU | start-up wall | start-up peak memory | results off |")
print("|---|---|---|---|---|---|---|---|---|---|---|")
for name, row in rows.items():
    print(f"| {name} | {row['kind']} | {rate(row['rate_cpu'])} | {rate(row['rate_wall'])} | {ms(row['cpu'])} "
          f"| {ms(row['wall'])} | {row['rss'] / 1024:.1f} MiB | {ms(row['start_cpu'])} | {ms(row['start_wall'])} "
          f"| {row['start_rss'] / 1024:.1f} MiB | {row['bad']} of {row['lines']} |")

sw, swu = rows["sumwright-cli"], rows["sumwright-cli --unit"]
nan = float("nan")
targets = [
    ("expressions/s (CPU) against bc -l", sw["rate_cpu"] / rows["bc -l"]["rate_cpu"], 20),
    ("expressions/s (CPU) against qalc", sw["rate_cpu"] / rows["qalc"]["rate_cpu"] if "qalc" in rows else nan, 100),
    ("conversions/s (CPU) against units", swu["rate_cpu"] / rows["units -t"]["rate_cpu"], 1),
    ("start-up CPU, bc -l / sumwright-cli", rows["bc -l"]["start_cpu"] / sw["start_cpu"], 1),
    ("start-up wall, bc -l / sumwright-cli", rows["bc -l"]["start_wall"] / sw["start_wall"], 1),
]
print("\n| sumwright-cli | ratio | target | |")
print("|---|---|---|---|")
for what, ratio, target in targets:
    print(f"| {what} | {ratio:.2f} | {target} | {'met' if ratio >= target else 'missed'} |")
EOF
