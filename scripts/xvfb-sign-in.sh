# Sourced by the developer tools that drive the run build's client under a virtual X
# server (measure-cpu.sh, measure-entry.sh): clicks in the main window, the sample
# sign-in up to the character window, and the client's stop.

# Ends the client PID, giving it TENTHS tenths of a second while its display is still
# there. A client still there is asking "Want to quit?" (SDL's X11 box runs in a fork of
# it) which nobody answers: left, it would play its music on the measuring core under
# every later run, so it is killed with its children and waited for.
stop_client() {
  local pid="$1" tenths="$2"
  kill "$pid" 2>/dev/null || true
  for _ in $(seq "$tenths"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    pkill -KILL -P "$pid" 2>/dev/null || true
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true # not reported as killed
}

# Clicks at a point of the main window once `window` is set (the forms before it sit at
# fixed places on the 1280 x 1024 screen).
window=""
click() {
  if [[ -n "$window" ]]; then xdotool mousemove --window "$window" "$1" "$2"; else xdotool mousemove "$1" "$2"; fi
  sleep 0.2
  xdotool click "${3:-1}"
  sleep 0.3
}

# From the client's start to its character window, against the sample server; STEP NAME
# runs at each still screen on the way: "agreement", "server list", "account window" and
# "character window".
sample_sign_in() {
  local step="$1"
  window=""
  sleep 4
  "$step" agreement
  click 545 979 # OK
  sleep 2
  click 639 656 # PLAY
  sleep 3
  window=$(xdotool search --name "Orvel Online" | tail -1)
  click 200 150 # the group "Local"
  xdotool mousemove --window "$window" 700 500 # off the list: no entry lit under the pointer
  sleep 1
  "$step" "server list"
  xdotool mousemove --window "$window" 480 158
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1 # the sample server
  sleep 3
  "$step" "account window"
  click 380 236
  xdotool type --delay 50 OR1001
  click 380 274
  xdotool type --delay 50 sample
  click 400 365 # Log in
  sleep 4
  "$step" "character window"
}
