#!/usr/bin/env bash
# Drives the real tomevox on an X server with a window manager and reads what its windows
# show as a person would: right clicks that must change nothing (a Colours row before OK,
# a second entry before Delete), the print options after "In Columns" read by OCR with
# every greyed label legible, and a page of the print preview at fit-width read by OCR.
# Usage: windows-read.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# shellcheck source=../support/x-session.sh
. "$here/../support/x-session.sh"
start_acceptance_run

cd "$work"
"$make_catalog" 40
# A colour file whose twenty elements all have colours of their own (element k: k mod 16).
python3 -c 'import struct, sys; sys.stdout.buffer.write(struct.pack("<20i", *[k % 16 for k in range(20)]))' > color.lst
cp color.lst original-colors.lst
export XDG_RUNTIME_DIR=$logs/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export TOMEVOX_WINDOW_DUMP=$logs/windows.txt

start_main_window

# Clicks mouse button $3 at dialog units $1,$2 of window $shown (6 x 13 pixel base units).
click_units() {
  xdotool mousemove --window "$shown" $(($1 * 6 / 4)) $(($2 * 13 / 8)) click "$3"
  sleep 0.5
}
dump() {
  sleep 0.4
  rm -f "$TOMEVOX_WINDOW_DUMP"
  kill -USR1 "$main"
  for _ in $(seq 50); do [ -s "$TOMEVOX_WINDOW_DUMP" ] && break; sleep 0.1; done
  [ -s "$TOMEVOX_WINDOW_DUMP" ] || fail "no window dump"
}
# The text of control $1 of the main window in the last dump.
control_text() { grep -m1 -oP "^ *control $1 \"\K[^\"]*" "$TOMEVOX_WINDOW_DUMP"; }
# Reads window $shown with OCR into $logs/$1.txt, its spaces and line breaks left out. The
# picture is taken as a reader sees it: what is darker than half-way between the platform's
# grey text and its grey panel reads as ink, anything lighter as paper; then enlarged.
read_window() {
  import -window "$shown" png:- | /usr/bin/convert - -colorspace Gray -level 45%,70% -resize 300% "$logs/$1.png"
  tesseract "$logs/$1.png" "$logs/$1-ocr" >/dev/null 2>&1 || fail "OCR of $1 failed"
  tr -d ' \n' < "$logs/$1-ocr.txt" > "$logs/$1.txt"
}
# True when the last read_window $1 holds text $2 (its spaces left out as well).
reads() { grep -qF -- "${2// /}" "$logs/$1.txt"; }

# A right click on a Colours row, then OK: no colour changes.
activate "$win" || fail "the main window never became active"
xdotool key alt+c
keys_to '^Colors$'
click_units 40 90 3
xdotool key Return
sleep 0.5

# The first entry chosen, a right click on the second (its help, closed with Escape),
# then Delete: the first one goes.
dump
first=$(control_text 601)
second=$(control_text 604)
[ -n "$first" ] && [ -n "$second" ] || fail "the first page shows no two entries"
keys_to '^TOMEVOX - '
click_units 60 29 1
click_units 60 61 3
keys_to '^BOOK TITLE$' Escape
keys_to '^TOMEVOX - ' alt+e
keys_to '^CONFIRM$' Return
dump
[ "$(control_text 601)" = "$second" ] || fail "Delete did not delete '$first', the chosen entry"

# The print options after "In Columns": every greyed label can be read.
keys_to '^TOMEVOX - ' alt+p
keys_to '^PRINT OPTIONS$'
click_units 240 62 1
read_window options
for label in "Co-Authors" "Notes" "Critics" "Records on Separate Pages" "Print Field Names"; do
  reads options "$label" || fail "OCR cannot read the greyed \"$label\": $(cat "$logs/options.txt")"
done
click_units 240 74 1  # back to In Rows
xdotool key Return

# The preview of the same report, made large, at fit-width: its first page can be read.
keys_to '^REPORT TARGET$' alt+v
keys_to '^PRINT PREVIEW$'
xdotool windowsize "$shown" 1200 980
sleep 0.5
xdotool key alt+w
sleep 0.5
read_window preview
reads preview "Page 1 of" || fail "the preview does not say which page of how many: $(cat "$logs/preview.txt")"
grep -qE "Atitle[0-9]+" "$logs/preview.txt" || fail "OCR cannot read the preview's first page: $(head -c 400 "$logs/preview.txt")"
xdotool key alt+c

kill -TERM "$main"
code=0
wait "$main" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
cmp -s color.lst original-colors.lst || fail "a right click in the Colours dialog changed a colour"
echo "windows read: right clicks changed nothing, greyed labels and the preview are legible"
