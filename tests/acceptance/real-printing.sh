#!/usr/bin/env bash
# Drives the real tomevox on an X server with a window manager: reports printed with keys
# from both windows and the summary, to text files checked against an independent layout
# and to PDF read back with poppler; report templates saved, loaded and deleted, read back
# from data.rpt; then the end by SIGTERM and the files it leaves.
# Usage: real-printing.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DEBUG_WINDOWS:-}" ]; then xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null; ls -la >&2; fi
  exit 1
}

# shellcheck source=../support/x-session.sh
. "$here/../support/x-session.sh"
start_acceptance_run

cd "$work"
"$make_catalog" 40
cp DATA.dat original.dat
export XDG_RUNTIME_DIR=$logs/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_main_window
xdotool key --window "$win" ctrl+c Next Prior ctrl+Next ctrl+Prior alt+n d u BackSpace BackSpace
sleep 0.3

# Types a file name into the file dialog named $1 and confirms it; waits until it is gone.
name_file() {
  local w
  keys_to "$1"
  w=$(xdotool getactivewindow)
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 40 "$2"
  sleep 0.3
  xdotool key Return
  for _ in $(seq 100); do xdotool getwindowname "$w" >/dev/null 2>&1 || break; sleep 0.1; done
  sleep 0.3
}
window_keys() {
  activate "$win" || fail "the main window never became active"
  xdotool key --delay 100 "$@"
}
layout=$here/report_layout.py

# The whole catalogue to a text file: the options as they open, the file target.
window_keys alt+p
keys_to '^PRINT OPTIONS$' Return
keys_to '^REPORT TARGET$' Down Return
name_file '^Save As$' catalogue.txt
for _ in $(seq 50); do [ -s catalogue.txt ] && break; sleep 0.1; done
python3 "$layout" catalog 40 > expected-catalogue.txt
cmp -s catalogue.txt expected-catalogue.txt || fail "the catalogue report differs from its layout"

# The same report on the printer, which is a PDF file here.
window_keys alt+p
keys_to '^PRINT OPTIONS$' Return
keys_to '^REPORT TARGET$' Return
name_file '^Save the Report as PDF$' catalogue.pdf
keys_to '^INFORMATION$' Return
[ -s catalogue.pdf ] || fail "no catalogue.pdf"
pages=$(pdfinfo catalogue.pdf | awk '/^Pages:/ { print $2 }')
[ "${pages:-0}" -ge 2 ] || fail "the PDF has ${pages:-no} pages"
pdftotext catalogue.pdf - | grep -q 'Ztitle 11' || fail "the PDF lacks the last record"

# A template saved, loaded and deleted, read back from data.rpt each time.
window_keys alt+p
keys_to '^PRINT OPTIONS$' alt+s
name_file '^SAVE TEMPLATE$' 'Every field'
[ "$(python3 "$layout" templates data.rpt)" = "Every field" ] || fail "data.rpt does not hold the saved template"
keys_to '^PRINT OPTIONS$' alt+l
keys_to '^LOAD TEMPLATE$' Return
keys_to '^PRINT OPTIONS$' alt+l
keys_to '^LOAD TEMPLATE$' alt+d
keys_to '^Question$' Return
keys_to '^LOAD TEMPLATE$' Escape
keys_to '^PRINT OPTIONS$' Escape
[ -z "$(python3 "$layout" templates data.rpt)" ] || fail "the deleted template is still in data.rpt"

# The details window prints the record it shows (the focused entry's).
window_keys alt+l
keys_to '^Details$' alt+p
keys_to '^PRINT OPTIONS$' Return
keys_to '^REPORT TARGET$' Down Return
name_file '^Save As$' record.txt
keys_to '^Details$' alt+c
shown=$(sed -n 2p record.txt | tr -d '\r' | sed 's/^   //')
python3 "$layout" record 40 "$shown" > expected-record.txt || fail "the record report shows no record of the catalogue"
cmp -s record.txt expected-record.txt || fail "the record report differs from its layout"

# The summary prints its counts by author.
window_keys alt+m
keys_to '^SUMMARY$' alt+p
keys_to '^REPORT TARGET$' Down Return
name_file '^Save As$' summary.txt
keys_to '^SUMMARY$' Escape
python3 "$layout" summary 40 > expected-summary.txt
cmp -s summary.txt expected-summary.txt || fail "the summary report differs from its layout"
rm -f catalogue.txt catalogue.pdf record.txt summary.txt expected-*.txt data.rpt

kill -TERM "$main"
code=0
wait "$main" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"

cmp -s DATA.dat original.dat || fail "DATA.dat changed by viewing and closing"
cmp -s 'DATA.$$$' original.dat || fail "backup is not the previous data file"
[ "$(stat -c %s color.lst)" -eq 80 ] || fail "color.lst is not 80 bytes"
for f in author.cmb book.cmb publish.cmb location.cmb; do [ -s "$f" ] || fail "$f missing"; done
echo "real printing: reports, templates, SIGTERM and files all as expected"
