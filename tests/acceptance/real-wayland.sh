#!/usr/bin/env bash
# The real tomevox as a native Wayland client of weston: the contents window, the details
# window and its Search dialog are each asked to be maximised (as their title bar's button
# would ask), which must change neither their size nor anything else; then SIGTERM under
# the dialog, and the edit made in the details window before must be in the data file.
# Weston's own X11 output on a virtual X server is its only source of key presses; the
# program itself never sees X.
# Usage: real-wayland.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
fail() {
  echo "FAIL: $*" >&2
  [ -f "$logs/weston.log" ] && tail -n 20 "$logs/weston.log" >&2
  [ -f "$logs/program.log" ] && cat "$logs/program.log" >&2
  [ -f "$TOMEVOX_WINDOW_DUMP" ] && grep -v painted "$TOMEVOX_WINDOW_DUMP" | head -n 80 >&2
  exit 1
}

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
start_acceptance_run

export XDG_RUNTIME_DIR=$logs/run XDG_STATE_HOME=$logs/state
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --use-pixman --socket=tomevox-test --idle-time=0 --width=1200 --height=950 \
  >"$logs/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/tomevox-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/tomevox-test" ] || fail "weston did not start"
# Key presses reach weston's window under the pointer, and weston gives them to the
# program's active window.
xdotool mousemove 600 5

cd "$work"
"$make_catalog" 40
export TOMEVOX_WINDOW_DUMP=$logs/windows.txt
# Qt's Wayland plugin keeps its connection's memory past the end (leaks are checked in
# every other run of the program).
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tomevox-test \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$tomevox" >"$logs/program.log" 2>&1 &
prog=$!
pids+=($prog)

# Once the program catches SIGUSR1 (bit 10 of its caught-signal mask), its dump is installed.
catches_dump_signal() { (( 0x$(sed -n 's/^SigCgt:\t//p' "/proc/$prog/status") & 0x200 )); }
for _ in $(seq 300); do catches_dump_signal 2>/dev/null && break; sleep 0.1; done
catches_dump_signal || fail "the program did not install its window dump"

alive() { kill -0 "$prog" 2>/dev/null || fail "$1: the program ended"; }
dump() {
  alive "$1"
  rm -f "$TOMEVOX_WINDOW_DUMP"
  kill -USR1 "$prog"
  for _ in $(seq 50); do [ -s "$TOMEVOX_WINDOW_DUMP" ] && return 0; sleep 0.1; done
  fail "$1: no window dump"
}
# Waits until a shown window's caption starts with $1.
wait_for() {
  for _ in $(seq 100); do
    dump "waiting for $1"
    grep -q "^window [0-9-]* \"$1" "$TOMEVOX_WINDOW_DUMP" && return 0
    sleep 0.2
  done
  fail "no window \"$1\""
}
# The size line of the window whose caption starts with $1.
size_of() { grep -A1 "^window [0-9-]* \"$1" "$TOMEVOX_WINDOW_DUMP" | sed -n 's/^  size //p' | head -n1; }
# Asks the active window, captioned $1, to be maximised: it must keep its size.
maximise_keeps() {
  dump "$1"
  local before
  before=$(size_of "$1")
  [ -n "$before" ] || fail "$1: no size in the dump"
  kill -USR2 "$prog"
  sleep 3
  dump "$1 after the maximise request"
  [ "$(size_of "$1")" = "$before" ] || fail "$1: $before became $(size_of "$1")"
}

wait_for "TOMEVOX - "
maximise_keeps "TOMEVOX - "

xdotool key alt+l
wait_for "Details"
maximise_keeps "Details"
xdotool key End
xdotool type Z
xdotool key alt+s
wait_for "Search"
maximise_keeps "Search"

kill -TERM "$prog"
# A sanitizer build ending under a fully loaded machine (the whole suite in parallel) needs
# more than the seconds it takes alone.
for _ in $(seq 300); do kill -0 "$prog" 2>/dev/null || break; sleep 0.1; done
kill -0 "$prog" 2>/dev/null && fail "still running 30 s after SIGTERM"
code=0
wait "$prog" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
grep -q 'Atitle 0Z' DATA.dat || fail "the details window's edit was lost"
! grep -qi "protocol error" "$logs/program.log" || fail "the Wayland connection broke"
echo "real wayland: every window kept its size when asked to maximise; the edit was filed"
