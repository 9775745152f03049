#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# sumwright-cli on input without end: a line is capped at 65536 bytes, so
# `sumwright-cli < /dev/zero` under a 256 MiB address-space limit keeps
# running in a few MiB instead of growing until it aborts. A line of
# 20 MB, then ordinary lines, gives "error: line too long" and goes on; a
# sum of 61,439 characters (within the cap) is evaluated whole.
#   endless_input.sh <sumwright-cli>
set -uo pipefail
cli=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# AddressSanitizer reserves terabytes of address space for its shadow: under
# it the limit is left out, and the resident peak may be larger.
limit=(ulimit -v 262144)
peak_limit_kib=16384
if grep -q __asan_init "$cli"; then
  limit=(true)
  peak_limit_kib=131072
fi

("${limit[@]}" && exec "$cli") </dev/zero >"$work/zero.out" 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "sumwright-cli < /dev/zero ended: $(head -c 300 "$work/zero.out")"
peak_kib=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
kill -KILL "$pid"
wait "$pid" 2>/dev/null
pid=
[ "$peak_kib" -le "$peak_limit_kib" ] || fail "sumwright-cli < /dev/zero grew to $((peak_kib / 1024)) MiB"
echo "sumwright-cli < /dev/zero: still running after 2 s, $((peak_kib / 1024)) MiB at most"

{
  head -c 20000000 /dev/zero | tr '\0' '1'
  printf '\n1+2\n'
  printf '%0.s1+' $(seq 30719)
  printf '1\n'
  head -c 65537 /dev/zero | tr '\0' ' '
} >"$work/lines.in"
("${limit[@]}" && exec "$cli") <"$work/lines.in" >"$work/lines.out" 2>&1
status=$?
expected=$'error: line too long\n3\n30720\nerror: line too long'
[ "$(cat "$work/lines.out")" = "$expected" ] || fail "the output is '$(head -c 300 "$work/lines.out")'"
[ "$status" -eq 1 ] || fail "status $status, not 1"
echo "a 20 MB line and a last line of 65537 bytes give 'error: line too long'; 61,439 characters are summed to 30720"
