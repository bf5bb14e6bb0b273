#!/usr/bin/env bash
# What a screen reader finds in the real tomevox: the accessibility tree of the contents
# window, of the details window and of each dialog, read through the accessibility bus;
# every control (button, radio button, check box, field, list, list item) must have a name.
# Usage: real-accessibility.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
# The accessibility bus needs a session bus: one of the test's own, never the user's.
[ -n "${TOMEVOX_TEST_SESSION_BUS:-}" ] || exec env TOMEVOX_TEST_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
tomevox=$1
make_catalog=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
# shellcheck source=../support/text-transfer-keys.sh
. "$(dirname "$0")/../support/text-transfer-keys.sh"
session_bus=$DBUS_SESSION_BUS_ADDRESS
start_acceptance_run
export DBUS_SESSION_BUS_ADDRESS=$session_bus
export XDG_RUNTIME_DIR=$logs/run XDG_STATE_HOME=$logs/state QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.UpdateActivationEnvironment \
  "{'XDG_RUNTIME_DIR': '$XDG_RUNTIME_DIR', 'DISPLAY': '$DISPLAY'}" >/dev/null
a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress)
a11y=${a11y#"('"}
a11y=${a11y%"',)"}

# "ROLE<TAB>NAME" of every accessible object of every application, one per line.
call() { gdbus call --address "$a11y" --dest "$1" --object-path "$2" --method "$3" "${@:4}" 2>/dev/null; }
unquote() { sed -e "s/^(<\?'//" -e "s/'>\?,)$//"; }
objects_below() {
  local app=$1 path=$2 depth=$3 role name child
  [ "$depth" -lt 14 ] || return 0
  role=$(call "$app" "$path" org.a11y.atspi.Accessible.GetRoleName | unquote)
  name=$(call "$app" "$path" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name | unquote)
  printf '%s\t%s\n' "$role" "$name"
  for child in $(call "$app" "$path" org.a11y.atspi.Accessible.GetChildren | grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"); do
    objects_below "$app" "$child" $((depth + 1))
  done
}
accessible_objects() {
  local app
  for app in $(call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren |
    grep -o "':[0-9.]*'" | tr -d "'"); do
    objects_below "$app" /org/a11y/atspi/accessible/root 0
  done
}
# Fails on a control without a name in what a screen reader finds now; $1 says where.
every_control_named() {
  accessible_objects >"$logs/tree.txt"
  grep -q "$2" "$logs/tree.txt" || fail "$1: the tree lacks \"$2\": $(head -c 2000 "$logs/tree.txt")"
  local unnamed
  unnamed=$(grep -E $'^(push button|toggle button|radio button|check box|text|entry|combo box|list|list box|list item)\t$' "$logs/tree.txt" | sort | uniq -c) || true
  [ -z "$unnamed" ] || fail "$1: controls without a name:"$'\n'"$unnamed"
}
find_window() {
  for _ in $(seq 200); do xdotool search --name "$1" 2>/dev/null | head -n1 | grep . && return 0; sleep 0.1; done
  return 1
}
find_window_gone() {
  for _ in $(seq 100); do xdotool search --name "$1" >/dev/null 2>&1 || return 0; sleep 0.1; done
  return 1
}

cd "$work"
"$make_catalog" 40
"$tomevox" >"$logs/program.log" 2>&1 &
prog=$!
pids+=($prog)
win=$(find_window '^TOMEVOX - ') || fail "no main window"
xdotool windowactivate --sync "$win" || true
sleep 1
every_control_named "the contents window" $'^push button\tLetter A$'
xdotool key --window "$win" alt+l
details=$(find_window '^Details$') || fail "no details window"
sleep 1
every_control_named "the details window" $'\tAuthor$'
xdotool windowactivate --sync "$details" key alt+s
find_window '^Search$' >/dev/null || fail "no Search dialog"
sleep 1
every_control_named "the Search dialog" $'^radio button\t'
xdotool key Escape
find_window_gone '^Search$' || fail "the Search dialog stays"
xdotool key Escape
find_window_gone '^Details$' || fail "the details window stays"
xdotool windowactivate --sync "$win" || true

# Opens a dialog of the contents window ($2 runs), checks it as every_control_named does
# (named $1 and holding $3), and closes it with Escape.
check_dialog() {
  local title=$1 opens=$2 holds=$3
  xdotool windowactivate --sync "$win" || true
  eval "$opens"
  find_window "^$title\$" >/dev/null || fail "no $title dialog"
  sleep 1
  every_control_named "the $title dialog" "$holds"
  xdotool key Escape
  find_window_gone "^$title\$" || fail "the $title dialog stays after Escape"
}
check_dialog 'LISTS' 'xdotool key alt+t' $'^push button\tOK$'
check_dialog 'SET FILTERS FOR DISPLAYED RECORDS' 'xdotool key alt+f' $'^push button\tOK$'
check_dialog 'Colors' 'xdotool key alt+c' $'^list item\tColour 6: red$'
check_dialog 'PRINT OPTIONS' 'xdotool key alt+p' $'^push button\tOK$'
check_dialog 'SUMMARY' 'xdotool key alt+m' $'\tSUMMARY$'
check_dialog 'Export/Import Options' press_export $'^push button\tOK$'
check_dialog 'Export/Import Options' press_import $'^push button\tOK$'
kill -TERM "$prog"
wait "$prog" || fail "exit code $? after SIGTERM"
echo "accessibility: every control of the contents and details windows and of each dialog has a name"
