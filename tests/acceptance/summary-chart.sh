#!/usr/bin/env bash
# Drives the real tomevox on an X server with a window manager: the Summary dialog and
# its chart window opened with keys, what they show read from the program's window dump
# (TOMEVOX_WINDOW_DUMP, written on SIGUSR1), bars and pie, the legend's values, paging,
# and the end by SIGTERM with both windows open.
# Usage: summary-chart.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
fail() { echo "FAIL: $*" >&2; [ -f "$logs/windows.txt" ] && cat "$logs/windows.txt" >&2; exit 1; }

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
start_acceptance_run

cd "$work"
"$make_catalog" 60 15  # "Author 01" to "Author 15", four records each
cp DATA.dat original.dat
export XDG_RUNTIME_DIR=$logs/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export TOMEVOX_WINDOW_DUMP=$logs/windows.txt

# What the program's windows show now, one line per window, control and painted text.
dump() {
  sleep 0.4  # let the last key's repaint happen
  rm -f "$TOMEVOX_WINDOW_DUMP"
  kill -USR1 "$main"
  for _ in $(seq 50); do [ -s "$TOMEVOX_WINDOW_DUMP" ] && break; sleep 0.1; done
  [ -s "$TOMEVOX_WINDOW_DUMP" ] || fail "no window dump"
}
shows() { grep -qF -- "$1" "$TOMEVOX_WINDOW_DUMP" || fail "$2: no line with '$1'"; }
lacks() { ! grep -qF -- "$1" "$TOMEVOX_WINDOW_DUMP" || fail "$2: a line with '$1'"; }
repeat() { local s=""; for _ in $(seq "$2"); do s+="$1"; done; printf '%s' "$s"; }

start_main_window

xdotool key alt+m
summary=$(xdotool search --sync --name '^SUMMARY$' | head -n1) || fail "Alt+M opened no summary"
xdotool windowactivate --sync "$summary" || true
dump
names=""
for i in $(seq -w 1 15); do names+="Author $i\\r\\n"; done
shows "control 280 \"$names\"" "summary names"
shows "control 281 \"$(repeat '4\r\n' 15)\"" "summary counts"
shows "control 283 \"$(repeat ' 6.7\r\n' 15)\"" "summary percentages"
shows 'control 282 "60"' "summary total"
shows 'control 286 "100.0%"' "summary total percentage"

xdotool key alt+h
chart=$(xdotool search --sync --name '^Chart Window$' | head -n1) || fail "Alt+H opened no chart"
xdotool windowactivate --sync "$chart" || true
dump
shows 'painted "Authors - Books"' "bar chart title"
shows 'painted "Author 01"' "bar chart legend"
shows 'painted "         6.7%"' "bar chart legend percentage"
shows 'painted "        26.7%"' "bar chart Other percentage"
shows 'painted "     60.00"' "bar chart total"
shows 'painted "      16.0"' "bar chart axis"
shows 'control 304 "&Pie"' "bar chart kind button"
shows 'control 301 "&Next 12"' "bar chart paging button"

xdotool key alt+p
dump
shows 'control 304 "&Bar"' "pie chart kind button"
shows 'painted "Total:"' "pie chart legend"
lacks 'painted "      16.0"' "pie chart has no axis"

xdotool key alt+n
dump
shows 'control 301 "&First 12"' "second page button"
shows 'painted "Sub-Total:"' "second page legend"
shows 'painted "Author 15"' "second page items"
shows 'painted "     16.00"' "second page sub-total"
lacks 'painted "Author 01"' "second page items"

xdotool key alt+s
dump
shows 'painted "        4.00"' "legend values"

# Both windows open: SIGTERM ends the program at once and saves what it loaded.
kill -TERM "$main"
code=0
for _ in $(seq 100); do kill -0 "$main" 2>/dev/null || break; sleep 0.1; done
kill -0 "$main" 2>/dev/null && fail "still running 10 s after SIGTERM"
wait "$main" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
cmp -s DATA.dat original.dat || fail "DATA.dat changed by the summary and the chart"
cmp -s 'DATA.$$$' original.dat || fail "backup is not the previous data file"
echo "summary and chart: counts, bars, pie, pages and SIGTERM all as expected"
