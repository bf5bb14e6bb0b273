#!/usr/bin/env bash
# Drives the real tomevox on an X server with a window manager: keys in the contents
# window, a second copy refused, the end by SIGTERM; then checks the files it leaves.
# Usage: real-program.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
work=$(mktemp -d)
logs=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work" "$logs"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
start_x_session

cd "$work"
"$make_catalog" 40
cp DATA.dat original.dat
export XDG_RUNTIME_DIR=$logs/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$tomevox" >"$logs/main.log" 2>&1 &
main=$!
pids+=($main)
win=$(xdotool search --sync --name '^TOMEVOX - ' | head -n1) || fail "no main window"
xdotool windowactivate --sync "$win" || true
sleep 0.5
xdotool key --window "$win" ctrl+c Next Prior ctrl+Next ctrl+Prior alt+n d u BackSpace BackSpace
sleep 0.3

# A second copy says so and ends without touching any file.
before=$(ls -l --time-style=full-iso "$work")
"$tomevox" >"$logs/second.log" 2>&1 &
second=$!
pids+=($second)
box=$(xdotool search --sync --name '^INFO$' | head -n1) || fail "second copy showed no INFO box"
xdotool windowactivate --sync "$box" key Return || xdotool key Return
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "second copy still running"
wait "$second" || fail "second copy exit code $?"
[ "$before" = "$(ls -l --time-style=full-iso "$work")" ] || fail "second copy touched the files"

kill -TERM "$main"
code=0
wait "$main" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"

cmp -s DATA.dat original.dat || fail "DATA.dat changed by viewing and closing"
cmp -s 'DATA.$$$' original.dat || fail "backup is not the previous data file"
[ "$(stat -c %s color.lst)" -eq 80 ] || fail "color.lst is not 80 bytes"
for f in author.cmb book.cmb publish.cmb location.cmb; do [ -s "$f" ] || fail "$f missing"; done
echo "real program: keys, second copy, SIGTERM and files all as expected"
