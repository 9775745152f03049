#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints how many symbols of the start-up list the program does not define:
# a list that lags behind the code costs resident pages, not correctness, so
# this never fails the build. The Release link of sumwright runs it.
#   bench/startup-order-missing.sh PROGRAM [LIST]   LIST: bench/startup-order.txt
set -uo pipefail
program=$1
list=${2:-$(dirname "$0")/startup-order.txt}
symbols=$(nm --defined-only "$program" 2>/dev/null | awk '{ print $NF }')
if [ -z "$symbols" ]; then
  echo "startup order: cannot read the symbols of $program (is nm installed?); the list is not checked"
  exit 0
fi
awk '
  NR == FNR { defined[$0] = 1; next }
  NF { listed++; if (!($1 in defined)) missing++ }
  END { printf "startup order: %d of %d listed symbols missing\n", missing, listed }
' <(printf '%s\n' "$symbols") "$list"
