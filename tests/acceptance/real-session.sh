#!/usr/bin/env bash
# The real tomevox on an X server, never losing a session: three records typed in the
# details window, then kill -9; the next start asks, Yes brings them back and the end
# saves them. The X server killed under a running copy with an edit open: the copy saves
# before it goes and leaves no lock; so does a copy on a headless Wayland compositor that
# is killed. Two copies on a folder where no flock can be had: the second is refused. A
# killed save's temporary file goes at the next start.
# Usage: real-session.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
fail() {
  echo "FAIL: $*" >&2
  ls -la "$work" >&2 || true
  cat "$logs"/*.log >&2 || true
  exit 1
}

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
start_acceptance_run

cd "$work"
"$make_catalog" 40
export XDG_RUNTIME_DIR=$logs/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_STATE_HOME=$logs/state

# The id of the first window named exactly $1, waiting up to 20 s for it.
window() { timeout 20 xdotool search --sync --name "^$1\$" 2>/dev/null | head -n1; }
# Keys to the window named $1 once it is there.
keys_to() {
  local w
  w=$(window "$1") || fail "no \"$1\" window"
  [ -n "$w" ] || fail "no \"$1\" window"
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  sleep 0.3
  shift
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
type_text() {
  xdotool type --delay 40 "$1"
  sleep 0.2
}
# Starts a copy in the background ($prog) and waits for its main window.
start_program() {
  "$tomevox" >"$logs/$1.log" 2>&1 &
  prog=$!
  pids+=($prog)
  timeout 20 xdotool search --sync --name '^TOMEVOX - ' >/dev/null 2>&1 || fail "$1: no main window"
  sleep 0.5
}
# Waits up to 10 s for process $1 to end; its exit code in $code.
ended() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && fail "$2: still running"
  code=0
  wait "$1" || code=$?
}

# What a save killed on its way left (its process gone) goes at the next start.
dead=$(sh -c 'echo $$')
head -c 100000 /dev/zero >".tvx-$dead-1"

# Three records typed, each filed by New or OK, then the copy killed.
start_program typed
[ -e ".tvx-$dead-1" ] && fail "a killed save's temporary file outlived the next start"
keys_to 'TOMEVOX - .*' alt+l
keys_to 'Details' alt+n
type_text "Journal One"
keys_to 'Details' alt+n
type_text "Journal Two"
keys_to 'Details' alt+n
type_text "Journal Three"
keys_to 'Details' alt+o
sleep 3
kill -KILL "$prog"
wait "$prog" 2>/dev/null || true
grep -q 'Journal' DATA.dat && fail "DATA.dat was written before the end"
[ -s .DATA.dat.journal ] || fail "no journal beside the data file"

# The next start asks before the first page; Yes.
"$tomevox" >"$logs/taken-up.log" 2>&1 &
prog=$!
pids+=($prog)
keys_to 'WARNING' Return
timeout 20 xdotool search --sync --name '^TOMEVOX - ' >/dev/null 2>&1 || fail "no main window after Yes"
sleep 0.5
kill -TERM "$prog"
ended "$prog" "the copy that took the session up"
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
for title in "Journal One" "Journal Two" "Journal Three"; do
  grep -q "$title" DATA.dat || fail "$title is not in DATA.dat after Yes and the end"
done
[ -e .DATA.dat.journal ] && fail "the journal outlived a clean end"

# The X server goes while the details window holds an edit.
start_program display
keys_to 'TOMEVOX - .*' alt+l
keys_to 'Details' alt+n
type_text "Display Gone"
kill -KILL "${pids[0]}"
ended "$prog" "the copy whose display went"
grep -q 'Display Gone' DATA.dat || fail "the edit under a lost display was not saved"
[ -e .DATA.dat.lock ] && fail "the lock outlived the lost display"
[ -e .DATA.dat.journal ] && fail "the journal outlived the lost display's save"

# No flock on the lock path (here it is a directory): the owner file keeps a second copy
# of another session off the catalogue.
start_x_session
rm -f .DATA.dat.lock
mkdir .DATA.dat.lock
start_program first
[ -s .DATA.dat.owner ] || fail "no owner file where flock fails"
XDG_RUNTIME_DIR=$logs/other "$tomevox" >"$logs/second.log" 2>&1 &
second=$!
pids+=($second)
keys_to 'INFO' Return
ended "$second" "the second copy"
[ "$code" -eq 0 ] || fail "the second copy's exit code $code"
kill -TERM "$prog"
ended "$prog" "the first copy"
[ "$code" -eq 0 ] || fail "the first copy's exit code $code"
[ -e .DATA.dat.owner ] && fail "the owner file outlived its copy"

# The Wayland compositor goes: the copy saves (the backup appears) and lets go of its lock.
rm -f 'DATA.$$$'
rmdir .DATA.dat.lock
weston --backend=headless-backend.so --socket=tomevox-test --idle-time=0 >"$logs/weston.log" 2>&1 &
weston=$!
pids+=($weston)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/tomevox-test" ] && break; sleep 0.1; done
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tomevox-test "$tomevox" >"$logs/wayland.log" 2>&1 &
prog=$!
pids+=($prog)
for _ in $(seq 100); do [ -e .DATA.dat.lock ] && break; sleep 0.1; done
sleep 2
kill -KILL "$weston"
ended "$prog" "the copy whose compositor went"
[ -e 'DATA.$$$' ] || fail "no save when the Wayland compositor went"
[ -e .DATA.dat.lock ] && fail "the lock outlived the lost Wayland display"

echo "real session: kill -9 taken up, lost displays saved, no second copy without flock"
