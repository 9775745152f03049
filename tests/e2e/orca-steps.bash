# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real screen reader for the end-to-end tests, sourced after lib.sh: Orca
# and speech-dispatcher on a private session bus with its accessibility bus,
# and speech-dispatcher's generic module appending every utterance to a file
# as one line. A step presses keys and waits until Orca has been quiet for
# 1.5 s; what it said meanwhile is ORCA_SAID, one utterance per element.
#   orca_start                        (after e2e_start_xvfb and e2e_install_program)
#   orca_step "7+2 Enter" key Return  (xdotool's arguments)
#   orca_expect_first "9"             (the first utterance after the key echo)
#   orca_expect_said "Length: m (meters) combo box"   (a whole utterance)
#   orca_expect_heard "Simply press the keys"          (part of one)
# Orca spells punctuation ("7 plus 2", "1 slash 0"); utterances are compared
# in a plain form that reads both spellings alike (orca_plain).

ORCA_SPOKEN="$E2E_WORK/spoken.txt"
ORCA_LOG="$E2E_WORK/orca.log"
ORCA_READ=0
ORCA_SAID=()
ORCA_STEP=

orca_require() {
  local tool
  for tool in orca speech-dispatcher dbus-daemon xprop flock pgrep; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed (./dev installs it)"; exit 77; }
  done
  local part
  for part in /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    [ -x "$part" ] || { echo "SKIPPED: at-spi2-core is not installed (./dev installs it)"; exit 77; }
  done
  ls /usr/lib/speech-dispatcher-modules/sd_generic >/dev/null 2>&1 ||
    { echo "SKIPPED: speech-dispatcher's generic module is not installed"; exit 77; }
}

# The speech settings: every utterance becomes one line of $ORCA_SPOKEN. Its
# audio goes to ALSA's null device, without which the module gives up.
orca_write_speech_settings() {
  local folder="$XDG_CONFIG_HOME/speech-dispatcher"
  mkdir -p "$folder/modules"
  cat >"$folder/speechd.conf" <<'CONF'
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultModule textlog
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
  cat >"$folder/modules/textlog.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $ORCA_SPOKEN"
GenericMaxChunkLength 100000
GenericDelimiters "^"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
DefaultVoice "en"
CONF
}

# Orca runs once per user: a second one refuses to start, and its --replace
# would end every other by name. Runs take turns through a lock, and skip
# when an Orca that is not theirs runs.
orca_take_turn() {
  exec {ORCA_LOCK}>"${TMPDIR:-/tmp}/sumwright-e2e-orca-$(id -u).lock"
  if ! flock -w 400 "$ORCA_LOCK"; then
    echo "SKIPPED: other screen reader runs of this user held the turn for 400 s"
    exit 77
  fi
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIPPED: an Orca of this user runs already, and Orca runs once per user"
    exit 77
  fi
}

# Starts the accessibility bus, speech-dispatcher and Orca for the X server
# of $DISPLAY, each ended by its process id; then the program may start.
orca_start() {
  orca_take_turn
  export HOME="$E2E_WORK/home" GSETTINGS_BACKEND=keyfile QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export LANG=C.UTF-8
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  mkdir -p "$HOME" "$E2E_WORK/orca-settings"
  : >"$ORCA_SPOKEN"
  orca_write_speech_settings
  # Toolkits and Orca read this one switch; the keyfile keeps it per test.
  gsettings set org.gnome.desktop.interface toolkit-accessibility true ||
    e2e_fail "gsettings cannot switch accessibility on"

  : >"$E2E_WORK/orca-bus"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_WORK/orca-bus" >"$E2E_WORK/orca-dbus.log" 2>&1 &
  e2e_pids+=($!)
  e2e_wait_for 100 grep -q 'unix:' "$E2E_WORK/orca-bus" || e2e_fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_WORK/orca-bus")
  e2e_spawn "$E2E_WORK/at-spi.log" /usr/libexec/at-spi-bus-launcher --launch-immediately
  e2e_wait_for 100 orca_has_accessibility_bus || e2e_fail "the accessibility bus did not start: $(cat "$E2E_WORK/at-spi.log")"
  e2e_spawn "$E2E_WORK/registryd.log" /usr/libexec/at-spi2-registryd
  e2e_spawn "$E2E_WORK/speechd.log" speech-dispatcher -s -t 0
  e2e_wait_for 100 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    e2e_fail "speech-dispatcher did not start: $(cat "$E2E_WORK/speechd.log")"
  e2e_spawn "$E2E_WORK/orca.out" orca --debug --debug-file "$ORCA_LOG" -u "$E2E_WORK/orca-settings"
  e2e_wait_for 200 grep -q 'Screen reader on' "$ORCA_SPOKEN" ||
    e2e_fail "Orca said nothing: $(tail -n 20 "$E2E_WORK/orca.out")"
  orca_wait_quiet
  ORCA_READ=$(wc -l <"$ORCA_SPOKEN")
}
orca_has_accessibility_bus() {
  xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:'
}

# Waits until nothing new has been said for 1.5 s (at most 15 s).
orca_wait_quiet() {
  local size last quiet=0 i
  last=$(stat -c %s "$ORCA_SPOKEN")
  for ((i = 0; i < 150 && quiet < 15; i++)); do
    sleep 0.1
    size=$(stat -c %s "$ORCA_SPOKEN")
    if [ "$size" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; last=$size; fi
  done
}

# Runs xdotool with the given arguments, waits until Orca is quiet and sets
# ORCA_SAID to what it said since the step before.
orca_step() {
  ORCA_STEP=$1
  shift
  xdotool "$@" || e2e_fail "$ORCA_STEP: xdotool $*"
  orca_wait_quiet
  orca_read_said
}
orca_read_said() {
  local line
  ORCA_SAID=()
  while IFS= read -r line; do ORCA_SAID+=("$line"); done < <(tail -n +"$((ORCA_READ + 1))" "$ORCA_SPOKEN")
  ORCA_READ=$((ORCA_READ + ${#ORCA_SAID[@]}))
  printf '%s:' "$ORCA_STEP"
  printf ' "%s"' "${ORCA_SAID[@]}"
  echo
}

# An utterance in a plain form: Orca's spoken punctuation as the characters,
# no blanks, no final full stop, lower case.
orca_plain() {
  sed -e 's/left paren/(/g; s/right paren/)/g; s/\bplus\b/+/g; s/\bminus\b/-/g; s/\bslash\b/\//g' \
    -e 's/\bstar\b/*/g; s/\bcolon\b/:/g; s/\bdot\b/./g; s/\bcomma\b/,/g; s/[[:space:]]//g; s/\.$//' <<<"$1" |
    tr '[:upper:]' '[:lower:]'
}
orca_is() { [ "$(orca_plain "$1")" = "$(orca_plain "$2")" ]; }

orca_said_text() { printf '"%s" ' "${ORCA_SAID[@]}"; }

# The first utterance after the key's own echo (the key's name) is `expected`.
orca_expect_first() {
  local expected=$1 echo=${2:-} i=0
  if [ -n "$echo" ]; then
    while ((i < ${#ORCA_SAID[@]})) && ! orca_is "${ORCA_SAID[i]}" "$echo"; do i=$((i + 1)); done
    ((i < ${#ORCA_SAID[@]})) || e2e_fail "$ORCA_STEP: Orca did not echo \"$echo\"; it said $(orca_said_text)"
    i=$((i + 1))
  fi
  ((i < ${#ORCA_SAID[@]})) && orca_is "${ORCA_SAID[i]}" "$expected" ||
    e2e_fail "$ORCA_STEP: the first thing said was not \"$expected\"; Orca said $(orca_said_text)"
}
# Some utterance of the step is `expected`.
orca_expect_said() {
  local line
  for line in "${ORCA_SAID[@]}"; do orca_is "$line" "$1" && return 0; done
  e2e_fail "$ORCA_STEP: Orca did not say \"$1\"; it said $(orca_said_text)"
}
# Some utterance of the step holds `expected`.
orca_expect_heard() {
  local line part
  part=$(orca_plain "$1")
  for line in "${ORCA_SAID[@]}"; do [[ "$(orca_plain "$line")" == *"$part"* ]] && return 0; done
  e2e_fail "$ORCA_STEP: Orca said nothing holding \"$1\"; it said $(orca_said_text)"
}
# No utterance of the step is `unexpected`.
orca_expect_not_said() {
  local line
  for line in "${ORCA_SAID[@]}"; do
    orca_is "$line" "$1" && e2e_fail "$ORCA_STEP: Orca said \"$1\"; it said $(orca_said_text)"
  done
  return 0
}
