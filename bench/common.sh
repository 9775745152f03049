# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by the comparison scripts; sourced, with `label` (the
# script's name in messages), `root` and `build` set by the caller.

# install_missing PACKAGE...: installs the Debian packages not yet installed,
# with apt-get as root or through sudo. Never in CI: there it stops instead.
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ -n "${CI:-}" ]; then
    echo "$label: ${missing[*]} missing; CI installs nothing for the comparison" >&2
    exit 1
  fi
  echo "$label: installing ${missing[*]}" >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  [ "$(id -u)" -eq 0 ] || apt=(sudo "${apt[@]}")
  "${apt[@]}" update -qq && "${apt[@]}" install -y -qq "${missing[@]}" >/dev/null
}

# build_release_target TARGET: builds TARGET in $build, configuring it as a
# Release build when new; any other build type would time the wrong code.
build_release_target() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt"; then
    echo "$label: $build is not a Release build" >&2
    exit 1
  fi
  cmake --build "$build" --target "$1" >/dev/null
}
