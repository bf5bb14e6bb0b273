#!/usr/bin/env bash
# Drives the real tomevox on an X server with a window manager: keys in the contents
# window, right-click help on controls of both windows, a filter, a colour changed and
# saved as a template, a second copy refused (of this session and of another one), the end
# by SIGTERM, also under Delete's box, Load's box and a box of the details window; then
# checks the files it leaves, the colour files with a reader of their own. Two more runs
# check where paging keys and typing in the Find box led, by deleting the entry they
# reached and reading which record the data file lost.
# Usage: real-program.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
fail() {
  echo "FAIL: $*" >&2
  echo "windows:" >&2
  for w in $(xdotool search --name . 2>/dev/null); do xdotool getwindowname "$w"; done | sort -u | sed 's/^/  /' >&2 || true
  ls -la "$work" >&2 || true
  exit 1
}

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
start_acceptance_run

cd "$work"
"$make_catalog" 40
cp DATA.dat original.dat
export XDG_RUNTIME_DIR=$logs/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_STATE_HOME=$logs/state

# Waits up to 20 s for a window whose name matches $1 and prints its id (the first of
# several). Polled: a search fails as a whole when a window it met goes meanwhile.
find_window() {
  local ids
  for _ in $(seq 200); do
    ids=$(xdotool search --name "$1" 2>/dev/null) || true
    if [ -n "$ids" ]; then
      echo "${ids%%$'\n'*}"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Starts a copy in the background: its pid in $prog, its main window in $win.
start_program() {
  "$tomevox" >"$logs/$1.log" 2>&1 &
  prog=$!
  pids+=($prog)
  win=$(find_window '^TOMEVOX - ') || fail "$1: no main window"
  xdotool windowactivate --sync "$win" || true
  sleep 0.5
}

# Once a window named $2 is up, SIGTERM (then the further signals named after it, a tenth
# of a second apart): the copy must end with exit code 0 within 10 s.
terminate_under() {
  find_window "$2" >/dev/null || fail "$1: no window $2"
  sleep 0.3
  kill -TERM "$prog"
  local signal
  for signal in "${@:3}"; do
    sleep 0.1
    kill -"$signal" "$prog" 2>/dev/null || true
  done
  for _ in $(seq 100); do kill -0 "$prog" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$prog" 2>/dev/null && fail "$1: still running 10 s after SIGTERM"
  local code=0
  wait "$prog" || code=$?
  [ "$code" -eq 0 ] || fail "$1: exit code $code after SIGTERM"
}

"$tomevox" >"$logs/main.log" 2>&1 &
main=$!
pids+=($main)
win=$(find_window '^TOMEVOX - ') || fail "no main window"
xdotool windowactivate --sync "$win" || true
sleep 0.5
xdotool key --window "$win" ctrl+c Next Prior ctrl+Next ctrl+Prior alt+n d u BackSpace BackSpace
sleep 0.3

# The centre of a control in pixels of its window, from its dialog-unit rectangle.
at() { echo $(( ($1 + $3 / 2) * 6 / 4 )) $(( ($2 + $4 / 2) * 13 / 8 )); }
# The name of the active window, empty when there is none.
active_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
# Right-clicks `where` in window $1, expects the help dialog captioned $2 to come up
# active (shadow strips carry no caption of their own, so names alone do not tell), and
# closes it with Enter.
help_of() {
  local window=$1 caption=$2
  shift 2
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool mousemove --window "$window" "$@" click 3
  for _ in $(seq 100); do [ "$(active_name)" = "$caption" ] && break; sleep 0.1; done
  [ "$(active_name)" = "$caption" ] || fail "no help \"$caption\" (active: $(active_name))"
  xdotool key Return
  for _ in $(seq 50); do [ "$(active_name)" != "$caption" ] && return 0; sleep 0.1; done
  fail "help \"$caption\" did not close"
}
# shellcheck disable=SC2046
{
  help_of "$win" "BOOK TITLE" $(at 7 23 150 12)
  help_of "$win" "LETTER BUTTON" $(at 339 2 11 9)
  help_of "$win" "SET FILTERS" $(at 86 241 38 14)
  help_of "$win" "FIND" $(at 20 243 26 13)
  help_of "$win" "TOMEVOX" 7 40
}

# The details window of the first record, and help on its controls.
xdotool windowactivate --sync "$win" key alt+l
details=$(find_window '^Details$') || fail "no details window"
# shellcheck disable=SC2046
{
  help_of "$details" "BOOK or MAGAZINE name" $(at 14 12 150 12)
  help_of "$details" "AUTHOR" $(at 14 34 150 12)
  help_of "$details" "OK" $(at 304 241 36 14)
}
xdotool windowactivate --sync "$details" key alt+c
for _ in $(seq 50); do xdotool search --name '^Details$' >/dev/null 2>&1 || break; sleep 0.1; done

# Only Austen's records shown: Unselect All, Add the first author, OK.
xdotool windowactivate --sync "$win" key alt+f
filters=$(find_window '^SET FILTERS FOR DISPLAYED RECORDS$') || fail "no Filters dialog"
xdotool windowactivate --sync "$filters" key alt+u alt+a alt+o
sleep 0.3

# TofC Fields Background one palette step on, saved as the template "Evening", then OK.
xdotool windowactivate --sync "$win" key alt+c
colors=$(find_window '^Colors$') || fail "no Colors dialog"
xdotool windowactivate --sync "$colors" key Down Down alt+s
save=$(find_window '^SAVE TEMPLATE$') || fail "no Save Template dialog"
xdotool windowactivate --sync "$save" type Evening
xdotool key Return
for _ in $(seq 50); do xdotool search --name '^SAVE TEMPLATE$' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool windowactivate --sync "$colors" key alt+o
for _ in $(seq 50); do xdotool search --name '^Colors$' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name '^Colors$' >/dev/null 2>&1 && fail "the Colors dialog did not close"

# A second copy says so and ends without touching any file.
before=$(ls -l --time-style=full-iso "$work")
"$tomevox" >"$logs/second.log" 2>&1 &
second=$!
pids+=($second)
box=$(find_window '^INFO$') || fail "second copy showed no INFO box"
# The box may take the key only once it is shown: asked again until the copy ends.
for _ in $(seq 5); do
  xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  for _ in $(seq 20); do kill -0 "$second" 2>/dev/null || break 2; sleep 0.1; done
done
kill -0 "$second" 2>/dev/null && fail "second copy still running"
wait "$second" || fail "second copy exit code $?"
[ "$before" = "$(ls -l --time-style=full-iso "$work")" ] || fail "second copy touched the files"

# A copy of another session (its own runtime directory) is refused by the data file's lock.
XDG_RUNTIME_DIR=$logs/other "$tomevox" >"$logs/other.log" 2>&1 &
other=$!
pids+=($other)
box=$(find_window '^INFO$') || fail "a copy of another session showed no INFO box"
xdotool windowactivate --sync "$box" key Return || xdotool key Return
for _ in $(seq 50); do kill -0 "$other" 2>/dev/null || break; sleep 0.1; done
kill -0 "$other" 2>/dev/null && fail "the other session's copy still running"
wait "$other" || fail "the other session's copy: exit code $?"
[ "$before" = "$(ls -l --time-style=full-iso "$work")" ] || fail "the other session's copy touched the files"

prog=$main
terminate_under "the first copy" '^TOMEVOX - '

cmp -s DATA.dat original.dat || fail "DATA.dat changed by viewing and closing"
cmp -s 'DATA.$$$' original.dat || fail "backup is not the previous data file"
[ "$(stat -c %s color.lst)" -eq 80 ] || fail "color.lst is not 80 bytes"
for f in author.cmb book.cmb publish.cmb location.cmb; do [ -s "$f" ] || fail "$f missing"; done
python3 - <<'CHECK' || fail "colour files not as expected"
import struct, sys
defaults = [15, 0, 15, 3, 8, 11, 15, 11, 1, 1, 1, 15, 2, 15, 0, 12, 1, 1, 1, 1]
scheme = list(struct.unpack("<20i", open("color.lst", "rb").read()))
want = defaults[:]
want[1] = 1  # TofC Fields Background, one step on from white
if scheme != want: sys.exit(f"color.lst holds {scheme}")
data = open("color_t.lst", "rb").read()
count, capacity, step = struct.unpack_from("<hhh", data, 0)
tag, length = struct.unpack_from("<HH", data, 6)
name = data[10:10 + length]
indices = list(struct.unpack_from("<20i", data, 10 + length))
rest = data[10 + length + 80:]
if (count, tag, name, rest) != (1, 8995, b"Evening", b"\0") or capacity < 1 or step < 1:
    sys.exit(f"color_t.lst header {count} {capacity} {step} {tag} {name!r} {rest!r}")
if indices != want: sys.exit(f"the template holds {indices}")
CHECK

# SIGTERM under Delete's question: nothing is deleted, nothing is lost.
start_program delete
xdotool key --window "$win" alt+e
terminate_under "Delete's box" '^CONFIRM$' TERM
cmp -s DATA.dat original.dat || fail "DATA.dat changed by SIGTERM under Delete's box"

# SIGTERM under Load's notice about a new file: the old file saved whole, the new one empty.
start_program load
xdotool key --window "$win" alt+o
open=$(find_window '^Open$') || fail "Load showed no file dialog"
xdotool windowactivate --sync "$open" || true
sleep 0.5
xdotool type --delay 50 NEW.dat
sleep 0.3
xdotool key Return
terminate_under "Load's box" '^WARNING$'
cmp -s DATA.dat original.dat || fail "DATA.dat changed by SIGTERM under Load's box"
[ "$(stat -c %s NEW.dat)" -eq 187 ] || fail "NEW.dat is not the empty catalogue"

# SIGTERM under a box of the details window: the edit is filed as OK files it.
start_program details
xdotool key --window "$win" alt+l
find_window '^Details$' >/dev/null || fail "no details window"
sleep 0.5
xdotool key End
xdotool type Z
xdotool key alt+e
terminate_under "the details window's box" '^CONFIRM$' HUP INT
grep -q 'Atitle 0Z' DATA.dat || fail "the details window's edit was lost"
# SIGTERM with the help window open (or the box saying it cannot be found).
start_program help
xdotool key --window "$win" alt+h
terminate_under "the help window" '^Help'
cmp -s DATA.dat 'DATA.$$$' || fail "DATA.dat changed by SIGTERM with the help window open"

[ ! -e "$XDG_STATE_HOME/tomevox" ] || fail "a rescue folder was made though every save succeeded"

# The drive goes while the program runs: SIGTERM still ends it with exit code 0, the save
# fails, and the whole catalogue is in the rescue folder that standard error names.
mkdir drive
cp original.dat drive/DATA.dat
cd drive
start_program drive
cd "$work"
mv drive gone
prog_log=$logs/drive.log
terminate_under "a lost drive" '^TOMEVOX - '
rescued=$(ls -d "$XDG_STATE_HOME"/tomevox/rescue-* 2>/dev/null | head -n1)
[ -n "$rescued" ] || fail "no rescue folder after the failed save"
cmp -s "$rescued/DATA.dat" original.dat || fail "the rescue folder does not hold the catalogue"
for f in author.cmb book.cmb publish.cmb location.cmb; do [ -s "$rescued/$f" ] || fail "rescued $f missing"; done
grep -q "Error Saving data to a file" "$prog_log" || fail "the failed save was not reported on standard error"
grep -qF "$rescued" "$prog_log" || fail "standard error does not name the rescue folder"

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
  win=$(find_window '^TOMEVOX - ') || fail "no main window for: $keys"
  xdotool windowactivate --sync "$win" || true
  sleep 0.5
  # shellcheck disable=SC2086
  xdotool key --window "$win" $keys alt+e
  box=$(find_window '^CONFIRM$') || fail "Delete asked nothing after: $keys"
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
echo "real program: keys, second copies, SIGTERM under boxes, files, paging and Find all as expected"
