#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the calculator window with a large custom units file: 500
# categories of three units each (100 notebook pages at the default five rows
# a page), against a start with no custom units file. Both through
# bench/gui-startup.sh with the peers left out: the time until the main
# window is mapped, its CPU time and peak memory, medians of ROUNDS rounds.
# The target: under one second with the 500 categories.
#
#   bench/categories-startup.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
units=$work/SmwCustomUnits.Ini
for ((c = 0; c < 500; c++)); do
  printf '[Category &%d]\nu%da:first unit=1\nu%db:second unit=10\nu%dc=100\n' "$c" "$c" "$c" "$c"
done >"$units"

echo "## no custom units file"
PEERS=0 bench/gui-startup.sh "$@"
echo
echo "## 500 custom categories"
PEERS=0 UNITS_FILE=$units bench/gui-startup.sh "$@"
