#!/usr/bin/env bash
# Drives the real installer on an X server with a window manager: scripts/make-dist builds
# a distribution from the build, then `install`, started from it, installs into a temporary
# home by key presses, first fresh and then as an upgrade in place; a second copy is
# refused. Checks the installed files against the build's, the user's data file, the
# backup of the old program and the menu entries.
# Usage: real-installer.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
start_x_session

export HOME=$work/home XDG_RUNTIME_DIR=$work/run
unset XDG_DATA_HOME XDG_CONFIG_HOME TOMEVOX_DRIVES QT_QPA_PLATFORM
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$src/scripts/make-dist" "$build" "$work/dist" >/dev/null
cmake --install "$build" --prefix "$work/stage" --component program >/dev/null
# A data file shipped as it is, which must not replace the user's.
echo "the shipped empty catalogue" >"$work/dist/DATA.dat"
sed -i 's/^<<\r$/DATA.dat\r\n<<\r/' "$work/dist/FILES.DAT"
mkdir -p "$HOME/TOMEVOX"
echo "my catalogue" >"$HOME/TOMEVOX/DATA.dat"

# Presses keys in the window whose title matches, once it appears (within `wait` seconds).
# Buttons are pressed with the space bar on the focused one, as a user at the keyboard does.
press() {
  local title=$1 wait=$2
  shift 2
  local win
  timeout "$wait" xdotool search --sync --onlyvisible --name "$title" >/dev/null || fail "no window '$title'"
  # A window can be made anew right after it first appears; take the one that stays.
  sleep 0.5
  win=$(xdotool search --onlyvisible --name "$title" | head -n1) || fail "window '$title' went away"
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  sleep 0.3
  # Typed as on the keyboard, into the active window: a key sent to one window would stay
  # down when that window is gone before its release.
  xdotool key "$@"
}

# Waits for the process to end with exit code 0.
ends() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && fail "$2 still running"
  wait "$1" || fail "$2 exit code $?"
}

"$work/dist/install" >"$work/first.log" 2>&1 &
first=$!
pids+=($first)
press '^Installation Program$' 20 space                # OK
press '^Installer - Message 1$' 10 space               # First Time Installation
press '^Installer for Windows$' 10 Tab space           # Continue with C:\TOMEVOX\
press '^INFO$' 10 space                                # it exists already: OK, go on
press '^INFORMATION$' 60 space                         # installed
ends "$first" "the installer"

installed=$HOME/TOMEVOX
while IFS= read -r -d '' f; do
  cmp -s "$f" "$installed/$(basename "$f")" || fail "$(basename "$f") differs from the build's"
done < <(find "$work/stage/lib/tomevox" -type f -print0)
[ "$(cat "$installed/DATA.dat")" = "my catalogue" ] || fail "the user's DATA.dat was replaced"
[ -x "$installed/tomevox" ] || fail "tomevox is not executable"
entry=$HOME/.local/share/applications/tomevox-Tomevox--Tomevox-20Catalogue.desktop
grep -qx "Exec=\"$installed/tomevox\"" "$entry" || fail "menu entry does not start the installed program"
grep -qx "Path=$installed" "$entry" || fail "menu entry does not start in the installation directory"
desktop-file-validate "$entry" || fail "menu entry not valid"
desktop-file-validate "$HOME/.local/share/desktop-directories/tomevox-Tomevox.directory" || fail "group not valid"

# A second copy says so and ends; the first goes on and is left with Escape.
"$work/dist/install" >"$work/held.log" 2>&1 &
held=$!
pids+=($held)
timeout 20 xdotool search --sync --onlyvisible --name '^Installation Program$' >/dev/null || fail "no welcome window"
"$work/dist/install" >"$work/second.log" 2>&1 &
second=$!
pids+=($second)
press '^INFO$' 10 space
ends "$second" "the second copy"
press '^Installation Program$' 10 Escape
ends "$held" "the installer left with Escape"

# The upgrade in place finds the program, keeps the old one as its backup and the data.
echo "the previous version" >"$installed/tomevox"
rm -rf "$HOME/.local/share/applications"
"$work/dist/install" >"$work/upgrade.log" 2>&1 &
upgrade=$!
pids+=($upgrade)
press '^Installation Program$' 20 space
press '^Installer - Message 1$' 10 Tab space           # Upgrade Installation
press '^Installer - Message 2$' 10 space               # Continue Upgrade Installation
press '^UPGRADE installation:  Tomevox Catalogue$' 30 Tab space
press '^INFORMATION$' 60 space
ends "$upgrade" "the upgrade"
[ "$(cat "$installed/tomevox.ex\$")" = "the previous version" ] || fail "no backup of the old program"
cmp -s "$work/stage/lib/tomevox/tomevox" "$installed/tomevox" || fail "tomevox was not replaced"
[ "$(cat "$installed/DATA.dat")" = "my catalogue" ] || fail "the upgrade replaced DATA.dat"
[ ! -e "$HOME/.local/share/applications" ] || fail "the upgrade in place added menu entries"
echo "real installer: fresh installation, second copy, upgrade in place all as expected"
