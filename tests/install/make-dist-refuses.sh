#!/usr/bin/env bash
# scripts/make-dist makes no distribution from a build it cannot install completely: one
# whose install step fails, and one whose install step stages no program.
# Usage: make-dist-refuses.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A build directory with a built installer and the given install step.
fake_build() {
  mkdir -p "$work/$1/src/install"
  printf '#!/bin/sh\n' >"$work/$1/src/install/install"
  chmod +x "$work/$1/src/install/install"
  mkdir -p "$work/$1/src/install/resources"
  printf '%s\n' "$2" >"$work/$1/cmake_install.cmake"
}

fake_build failing 'message(FATAL_ERROR "the program was not built")'
fake_build without-program 'file(WRITE "${CMAKE_INSTALL_PREFIX}/lib/tomevox/tomevox.hlp" "help")'

for build in failing without-program; do
  if "$src/scripts/make-dist" "$work/$build" "$work/dist-$build" 2>"$work/$build.err"; then
    fail "make-dist made a distribution from the $build build"
  fi
  [ ! -e "$work/dist-$build/FILES.DAT" ] || fail "the $build build left a file list behind"
done
grep -q "did not complete" "$work/failing.err" || fail "no reason given: $(cat "$work/failing.err")"
grep -q "no program tomevox" "$work/without-program.err" || fail "no reason given: $(cat "$work/without-program.err")"
echo "make-dist refuses incomplete builds"
