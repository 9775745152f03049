#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file under version control its two licence lines, in the
# comment syntax of its kind, unless it has them already; running it again
# changes nothing. Files that cannot carry a comment (pictures, JSON, test
# cases compared byte for byte, fuzzer inputs, the Debian changelog,
# copyright file and lintian overrides) are covered by .reuse/dep5 instead and
# left alone here.
# A file of a kind the script does not know stops it, so that a new kind gets
# a decision rather than no header.
#
#   tools/add-spdx-headers.sh          then check the result with `reuse lint`
#
# CI step that goes with the first run, in .ci/run after the tests' step:
#   step "Licences: reuse lint"
#   reuse lint
set -euo pipefail
cd "$(dirname "$0")/.."

owner="The Sumwright developers"
# The menu entry and the AppStream metadata are CC0, like the metadata of
# other desktop programs; everything else is GPL.
licence_of() {
  case "$1" in
    data/*.desktop | data/*.metainfo.xml.in) echo "CC0-1.0" ;;
    *) echo "GPL-3.0-or-later" ;;
  esac
}

# The comment syntax of a file: "line PREFIX" for line comments, "block OPEN
# CLOSE" for a comment around each line, "skip" for files .reuse/dep5 covers.
style_of() {
  case "$1" in
    LICENSES/* | .reuse/*) echo skip ;;
    fuzz/corpus/* | fuzz/regressions/* | tests/cli/cases/* | tests/startup/cases/*) echo skip ;;
    tests/units/data/* | tests/window/data/* | bench/startup-order.txt) echo skip ;;
    data/debian/changelog | data/debian/copyright | data/debian/lintian-overrides | *.png | *.json) echo skip ;;
    *.cpp | *.h | *.c | *.h.in) echo "line //" ;;
    *.sh | *.bash | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt) echo "line #" ;;
    .gitignore | .clang-format | *.supp | *.desktop) echo "line #" ;;
    *.1) echo 'line .\"' ;;
    *.html | *.md | *.svg | *.xml | *.xml.in) echo "block <!-- -->" ;;
    *)
      # Scripts without an extension (./dev, .ci/run).
      if head -n 1 "$1" | grep -q '^#!'; then echo "line #"; else echo unknown; fi
      ;;
  esac
}

# Writes the header after the lines that must stay first: a shebang, an XML
# declaration or an HTML doctype.
add_header() {
  local file=$1
  # Through the environment, not awk -v, which would read "\"" as an escape.
  FIRST=$2 SECOND=$3 awk '
    NR == 1 && (/^#!/ || /^<\?xml/ || /^<!DOCTYPE/) { print; print ENVIRON["FIRST"]; print ENVIRON["SECOND"]; done = 1; next }
    NR == 1 { print ENVIRON["FIRST"]; print ENVIRON["SECOND"]; done = 1 }
    { print }
    END { if (!done) { print ENVIRON["FIRST"]; print ENVIRON["SECOND"] } }
  ' "$file" >"$file.spdx-tmp"
  # Keeps the file's mode (scripts stay executable).
  cat "$file.spdx-tmp" >"$file"
  rm "$file.spdx-tmp"
}

# The whole run is one function, read before it starts: the script gives
# itself its header too, and bash would otherwise read on in a changed file.
main() {
  changed=0
  unknown=()
  while IFS= read -r file; do
    [ -f "$file" ] || continue
    read -r kind open close <<<"$(style_of "$file")"
    case "$kind" in
      skip) continue ;;
      unknown) unknown+=("$file"); continue ;;
    esac
    # REUSE-IgnoreStart
    awk 'NR > 5 { exit } /SPDX-License-Identifier:/ { found = 1; exit } END { exit !found }' "$file" && continue
    licence=$(licence_of "$file")
    if [ "$kind" = line ]; then
      add_header "$file" "$open SPDX-FileCopyrightText: $owner" "$open SPDX-License-Identifier: $licence"
    else
      add_header "$file" "$open SPDX-FileCopyrightText: $owner $close" "$open SPDX-License-Identifier: $licence $close"
    fi
    # REUSE-IgnoreEnd
    changed=$((changed + 1))
  done < <(git ls-files)

  echo "add-spdx-headers: $changed files given their licence lines"
  if [ ${#unknown[@]} -gt 0 ]; then
    echo "add-spdx-headers: no comment syntax known for: ${unknown[*]}" >&2
    echo "  add the kind to style_of, or the files to .reuse/dep5 and to the skip list" >&2
    exit 1
  fi
}
main "$@"; exit
