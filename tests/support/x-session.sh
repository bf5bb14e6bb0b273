# Sourced by the acceptance tests. start_x_session starts an X server on a free display
# with a window manager on it, exports DISPLAY, and records both processes in the caller's
# `pids` array so that its clean-up ends them; start_acceptance_run sets up a whole run
# around it. The window helpers below expect the caller's `fail`.
start_x_session() {
  local displayfile
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  [ -s "$displayfile" ] || { rm -f "$displayfile"; echo "FAIL: the X server did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$displayfile")
  # No message bus: a session bus started for this display would be left running, and
  # Qt's bus thread is still reading from it when a short-lived program ends, which leak
  # checking reports as the program's own.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tomevox-test-bus
  export DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
  rm -f "$displayfile"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
}

# A whole acceptance run: a work folder ($work) and a log folder ($logs), the `pids` array
# whose processes are ended when the script exits, both folders removed then, and the X
# session.
start_acceptance_run() {
  work=$(mktemp -d)
  logs=$(mktemp -d)
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work" "$logs"' EXIT
  start_x_session
}

# Starts the program ($tomevox) in the background with its output in $logs/main.log, its
# process in $main, waits for its main window, leaves its id in $win and makes it active.
# $1, when given, is what a missing window fails with.
start_main_window() {
  "$tomevox" >"$logs/main.log" 2>&1 &
  main=$!
  pids+=($main)
  win=$(timeout 30 xdotool search --sync --name '^TOMEVOX - ' | head -n1) || fail "${1:-no main window}"
  [ -n "$win" ] || fail "${1:-no main window}"
  xdotool windowactivate --sync "$win" || true
  sleep 0.5
}

# Makes window $1 the active one, waiting until the window manager has done it.
activate() {
  for _ in $(seq 40); do
    xdotool windowactivate "$1" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && { sleep 0.3; return 0; }
    sleep 0.25
  done
  return 1
}

# Waits for a visible window whose name matches $1, makes it active, gives it the keys that
# follow and leaves its id in $shown.
keys_to() {
  local name=$1
  shift
  shown=$(timeout 30 xdotool search --sync --onlyvisible --name "$name" | head -n1) || fail "no window $name"
  activate "$shown" || fail "window $name never became active"
  [ $# -eq 0 ] || xdotool key --delay 100 "$@"
  sleep 0.3
}
