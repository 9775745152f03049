#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Mounts a fresh /tmp in the caller's mount namespace (as root, after
# unshare --mount). A path given that lies under /tmp (a checkout or a build
# there) stays at its own place: its top folder under /tmp is bound back into
# the new /tmp, from the old one kept at /mnt for the namespace.
#   mount-private-tmp.sh PATH...
set -euo pipefail
keep=()
for path in "$@"; do
  case "$path" in /tmp/?*) rest=${path#/tmp/}; keep+=("/tmp/${rest%%/*}") ;; esac
done
[ ${#keep[@]} -eq 0 ] || mount --bind /tmp /mnt
mount -t tmpfs -o mode=1777 tmpfs /tmp
for dir in "${keep[@]}"; do
  mkdir -p "$dir"
  mount --bind "/mnt/${dir#/tmp/}" "$dir"
done
