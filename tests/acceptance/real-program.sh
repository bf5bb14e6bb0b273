#!/usr/bin/env bash
# Drives the real tomevox on an X server with a window manager: keys in the contents
# window, right-click help on controls of both windows, a filter, a colour changed and
# saved as a template, a second copy refused, the end by SIGTERM; then checks the files
# it leaves, the colour files with a reader of their own.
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
details=$(timeout 10 xdotool search --sync --name '^Details$' | head -n1) || fail "no details window"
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
filters=$(timeout 10 xdotool search --sync --name '^SET FILTERS FOR DISPLAYED RECORDS$' | head -n1) || fail "no Filters dialog"
xdotool windowactivate --sync "$filters" key alt+u alt+a alt+o
sleep 0.3

# TofC Fields Background one palette step on, saved as the template "Evening", then OK.
xdotool windowactivate --sync "$win" key alt+c
colors=$(timeout 10 xdotool search --sync --name '^Colors$' | head -n1) || fail "no Colors dialog"
xdotool windowactivate --sync "$colors" key Down Down alt+s
save=$(timeout 10 xdotool search --sync --name '^SAVE TEMPLATE$' | head -n1) || fail "no Save Template dialog"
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
box=$(xdotool search --sync --name '^INFO$' | head -n1) || fail "second copy showed no INFO box"
# The box may take the key only once it is shown: asked again until the copy ends.
for _ in $(seq 5); do
  xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  for _ in $(seq 20); do kill -0 "$second" 2>/dev/null || break 2; sleep 0.1; done
done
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
echo "real program: keys, help, filter, colours, second copy, SIGTERM and files all as expected"
