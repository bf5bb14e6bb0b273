#!/usr/bin/env bash
# The real program's command line without a display: help and version, exit status 2 with
# the usage line for wrong usage, and a SIGINT during the export of the largest catalogue
# that leaves neither the file nor a temporary file behind, with the catalogue unchanged.
# Usage: command-line.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY

"$tomevox" --help | grep -q '^usage: tomevox' || fail "--help"
"$tomevox" --version | grep -q '^tomevox [0-9]' || fail "--version"
"$tomevox" export --help | grep -q -- '--separator' || fail "export --help"
for wrong in "frobnicate" "export" "summary --by title" "report --letter A" "check extra"; do
  set +e
  # shellcheck disable=SC2086
  "$tomevox" $wrong >out 2>err
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "'$wrong' exited $status, not 2"
  grep -q '^usage: tomevox' err || fail "'$wrong' showed no usage line"
  [ ! -s out ] || fail "'$wrong' wrote to standard output"
done

"$make_catalog" $((26 * 16380)) >/dev/null
cp DATA.dat original.dat
"$tomevox" check > counts || fail "check of the largest catalogue"
grep -q "^Total	$((26 * 16380))$" counts || fail "check counted $(tail -1 counts)"

"$tomevox" export big.txt 2>err &
exporter=$!
sleep 0.5
kill -INT "$exporter"
set +e
wait "$exporter"
status=$?
set -e
[ "$status" -eq 1 ] || fail "the stopped export exited $status (finished before the signal?)"
grep -q 'no file was written' err || fail "the stopped export said: $(cat err)"
leftovers=$(find . -mindepth 1 -not -name DATA.dat -not -name original.dat -not -name counts -not -name err \
  -not -name out)
[ -z "$leftovers" ] || fail "left behind: $leftovers"
cmp -s DATA.dat original.dat || fail "the catalogue changed"
echo "PASS"
