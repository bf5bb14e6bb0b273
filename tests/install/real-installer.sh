#!/usr/bin/env bash
# Drives the real installer on an X server with a window manager: scripts/make-dist builds
# a distribution from the build, then `install`, started from it, installs into a temporary
# home by key presses, first fresh and then as an upgrade in place; a second copy is
# refused. Checks the installed files against the build's, the user's data file, the
# backup of the old program and the menu entries. Then two upgrades that do not complete,
# one left with Exit Installation and one from a damaged distribution, must leave the old
# program in place and running; the texts of the boxes are read through the
# accessibility bus, as a screen reader reads them.
# Usage: real-installer.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
# The accessibility bus needs a session bus: one of the test's own, never the user's.
[ -n "${TOMEVOX_TEST_SESSION_BUS:-}" ] || exec env TOMEVOX_TEST_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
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
# The X session turns the message bus off for the programs it runs; this test needs it.
session_bus=$DBUS_SESSION_BUS_ADDRESS
start_x_session
export DBUS_SESSION_BUS_ADDRESS=$session_bus

export HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset XDG_DATA_HOME XDG_CONFIG_HOME TOMEVOX_DRIVES QT_QPA_PLATFORM
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The accessibility bus, started before any installer so that each one joins it.
gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.UpdateActivationEnvironment \
  "{'HOME': '$HOME', 'XDG_RUNTIME_DIR': '$XDG_RUNTIME_DIR', 'DISPLAY': '$DISPLAY'}" >/dev/null
a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress)
a11y=${a11y#"('"}
a11y=${a11y%"',)"}

# The names of every accessible object of every running application, one per line.
accessible_names() {
  local apps app
  apps=$(gdbus call --address "$a11y" --dest org.a11y.atspi.Registry --object-path /org/a11y/atspi/accessible/root \
    --method org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | tr -d "'")
  for app in $apps; do names_below "$app" /org/a11y/atspi/accessible/root 0; done
}
names_below() {
  local app=$1 path=$2 depth=$3 child
  [ "$depth" -lt 12 ] || return 0
  gdbus call --address "$a11y" --dest "$app" --object-path "$path" \
    --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name 2>/dev/null || true
  for child in $(gdbus call --address "$a11y" --dest "$app" --object-path "$path" \
    --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null | grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"); do
    names_below "$app" "$child" $((depth + 1))
  done
}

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
timeout 10 xdotool search --sync --onlyvisible --name '^Installer for Windows$' >/dev/null || fail "no install dialog"
accessible_names >"$work/names.txt"
grep -qF "Installation progress: 0%" "$work/names.txt" || fail "a screen reader does not hear the progress"
press '^Installer for Windows$' 10 Tab space           # Continue with C:\TOMEVOX\
press '^INFO$' 10 space                                # it exists already: OK, go on
press '^INFORMATION$' 240 space                         # installed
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
sleep 1
accessible_names >"$work/names.txt"
for text in 'Hi! Welcome to Installer for Windows !' 'Click on the OK button if you want to continue'; do
  grep -qF "$text" "$work/names.txt" || fail "a screen reader does not hear the welcome text \"$text\""
done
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
press '^INFORMATION$' 240 space
ends "$upgrade" "the upgrade"
[ "$(cat "$installed/tomevox.ex\$")" = "the previous version" ] || fail "no backup of the old program"
cmp -s "$work/stage/lib/tomevox/tomevox" "$installed/tomevox" || fail "tomevox was not replaced"
[ "$(cat "$installed/DATA.dat")" = "my catalogue" ] || fail "the upgrade replaced DATA.dat"
[ ! -e "$HOME/.local/share/applications" ] || fail "the upgrade in place added menu entries"

# An old program that shows whether it is still there and runs.
old_program() {
  printf '#!/bin/sh\necho "old tomevox"\n' >"$installed/tomevox"
  chmod +x "$installed/tomevox"
}
still_runs() { [ "$("$installed/tomevox" 2>&1)" = "old tomevox" ] || fail "$1: the old program is gone or broken"; }
# Starts the upgrade in place from distribution $1 and presses Continue in the install dialog.
start_upgrade() {
  "$1/install" >"$work/$2.log" 2>&1 &
  pids+=($!)
  press '^Installation Program$' 20 space
  press '^Installer - Message 1$' 10 Tab space
  press '^Installer - Message 2$' 10 space
  press '^UPGRADE installation:  Tomevox Catalogue$' 30 Tab space
}

# Exit Installation while the files are copied, one a second, the program last of them.
old_program
start_upgrade "$work/dist" exit
interrupted=${pids[-1]}
press '^Tomevox Catalogue$' 90 Tab space               # Exit Installation, once every file is checked
press '^INFO$' 10 space                                # Installation failed!
ends "$interrupted" "the interrupted upgrade"
still_runs "an upgrade left with Exit Installation"
if ls -A "$installed" | grep -q '\.installing$'; then fail "the interrupted upgrade left the files it had written"; fi
[ "$(cat "$installed/DATA.dat")" = "my catalogue" ] || fail "the interrupted upgrade replaced DATA.dat"

# A distribution whose compressed help file was cut short on its way.
cp -r "$work/dist" "$work/damaged"
head -c 300 "$work/dist/tomevox.hl_" >"$work/damaged/tomevox.hl_"
start_upgrade "$work/damaged" damaged
damaged=${pids[-1]}
timeout 90 xdotool search --sync --onlyvisible --name '^ERROR$' >/dev/null || fail "no box names the damaged file"
accessible_names >"$work/names.txt"
grep -qF 'Could not install the file C:\\TOMEVOX\\tomevox.hlp!\nThe file tomevox.hl_ of the installation disk is damaged.' \
  "$work/names.txt" || fail "the box does not name the damaged file: $(grep -F 'Could not' "$work/names.txt")"
press '^ERROR$' 10 space
press '^INFO$' 10 space                                # Installation failed!
ends "$damaged" "the upgrade from a damaged distribution"
still_runs "an upgrade from a damaged distribution"
echo "real installer: fresh installation, second copy, upgrade in place, interrupted and damaged upgrades all as expected"
