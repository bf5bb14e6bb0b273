#!/usr/bin/env bash
# Drives the real tomevox on an X server with a window manager: keys in the contents
# window, a second copy refused, the end by SIGTERM; then checks the files it leaves.
# Two more runs check where paging keys and typing in the Find box led, by deleting the
# entry they reached and reading which record the data file lost.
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

# The titles of make_catalog's records that DATA.dat no longer holds, one a line. Record i
# is titled "<letter>title i" with letter 'A' + 7i mod 26: every letter holds one or two
# records, so each letter fills one spread.
missing_titles() {
  local i letter
  for i in $(seq 0 39); do
    letter=$(printf "\\$(printf %o $((65 + i * 7 % 26)))")
    grep -aq "${letter}title $i\b" DATA.dat || echo "${letter}title $i"
  done
}

# Starts the program on the original catalogue, presses `keys` in the contents window,
# then Delete (Alt+E) with Yes, and ends it with SIGTERM.
delete_after() {
  local keys=$1 run box code=0
  cp original.dat DATA.dat
  "$tomevox" >"$logs/run.log" 2>&1 &
  run=$!
  pids+=($run)
  win=$(xdotool search --sync --name '^TOMEVOX - ' | head -n1) || fail "no main window for: $keys"
  xdotool windowactivate --sync "$win" || true
  sleep 0.5
  # shellcheck disable=SC2086
  xdotool key --window "$win" $keys alt+e
  box=$(xdotool search --sync --name '^CONFIRM$' | head -n1) || fail "Delete asked nothing after: $keys"
  xdotool windowactivate --sync "$box" key Return || xdotool key Return
  sleep 0.3
  kill -TERM "$run"
  wait "$run" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after: $keys"
}

# The last spread is Z's; back two letters to X and on one to Y, which holds one record.
delete_after "ctrl+Next Prior Prior Next"
[ "$(missing_titles)" = "Ytitle 22" ] || fail "paging reached $(missing_titles), not Ytitle 22"

# Typing in the Find box pages to the first title it starts; Backspace takes a letter back.
delete_after "alt+n x BackSpace w"
[ "$(missing_titles)" = "Wtitle 18" ] || fail "Find reached $(missing_titles), not Wtitle 18"
echo "real program: keys, second copy, SIGTERM, files, paging and Find all as expected"
