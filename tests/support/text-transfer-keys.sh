# Sourced by the acceptance tests that drive Export and Import of the real program with
# xdotool. The caller defines `fail` and sets `win` to the main window.

# The Export and Import buttons, by their place in the window (dialog units of 6 x 13 pixels / 4 x 8).
press_button() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
press_export() { press_button 220 354; }
press_import() { press_button 220 373; }
# Waits for a window titled exactly $1 and sends it keys with no modifier held; in the
# scripts that source this it takes the place of x-session.sh's keys_to.
keys_to() {
  local title=$1 w
  shift
  w=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n1) || fail "no \"$title\" window"
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
# Types a file name into the file dialog titled $1 and accepts it (names of the test start
# with letters no other file does, so the dialog's completion offers nothing else).
choose_file() {
  local w
  w=$(timeout 20 xdotool search --sync --name "^$1\$" | head -n1) || fail "no \"$1\" file dialog"
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  sleep 0.5
  xdotool type --delay 20 "$2"
  xdotool key Return
  sleep 0.3
}
# Waits for the window titled $1 to close.
gone() { for _ in $(seq 50); do xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0; sleep 0.1; done; fail "\"$1\" still open"; }
