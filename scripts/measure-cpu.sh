#!/usr/bin/env bash
# Developer tool (needs the Debian packages `xvfb` and `xdotool`; neither run.sh nor
# test.sh needs them): plays the sample sign-in on the run build's client under a
# virtual X server, against the sample server, and prints the share of one core the
# client took over SECONDS at each still screen, and beside it the X server's own share
# (what the client's presents cost it): the agreement, the server list, the account
# window (connected), the character window and then, by SCENARIO, the snowing world after the
# entry's route (`sample`, the default), standing in the world (`login`), a battle
# standing still (`battle-enter`: the duel a click on the second player starts), the
# player's city with its townspeople walking (`city`), the house (`house`), the chat
# moved into its own window, which then has the focus (`chat`), standing among 200 other
# players (`crowd`) or a battle standing still among them (`crowd-battle`: the duel a
# click on one of them starts).
# ORVEL_CLIENT names another client binary; ORVEL_RENDERER passes through; ORVEL_SHOTS
# names a folder for a picture of the screen after each measurement (an X window dump
# by `xwd`, of the Debian package x11-apps), to see what was measured. ORVEL_CLIENT_CPUS
# and ORVEL_XVFB_CPUS pin the client and the X server to those cores (a `taskset` list);
# ORVEL_PERF_STAT names a file prefix: each measurement then runs `perf stat` on the
# client over its seconds and writes PREFIX-SCREEN.txt (the Debian package linux-perf).
# Usage: measure-cpu.sh [SECONDS] [SCENARIO]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/run"
seconds="${1:-10}"
scenario="${2:-sample}"
client_bin="${ORVEL_CLIENT:-$build/src/orvel}"
work="$(mktemp -d)"
display=":$((100 + RANDOM % 800))"
port=$((20000 + RANDOM % 20000))
xvfb="" server="" client=""
# shellcheck source=scripts/xvfb-sign-in.sh
source "$root/scripts/xvfb-sign-in.sh"
cleanup() {
  # The client first, and let it end while its display is still there.
  if [[ -n "$client" ]]; then stop_client "$client" 50; fi
  for pid in $server $xvfb; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
"$build/tools/sample_game/make_sample_game" "$work/game" >/dev/null
pin() { if [[ -n "$1" ]]; then echo taskset -c "$1"; fi; }
$(pin "${ORVEL_XVFB_CPUS:-}") Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ORVEL_GAME_PORT="$port"
"$build/tools/sample_server/sample_server" --game "$work/game" --scenario "$scenario" --port "$port" >/dev/null 2>&1 &
server=$!
ORVEL_GAME_DIR="$work/game" $(pin "${ORVEL_CLIENT_CPUS:-}") "$client_bin" >/dev/null 2>&1 &
client=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
measure() {
  local a b xa xb
  a=$(ticks "$client")
  xa=$(ticks "$xvfb")
  if [[ -n "${ORVEL_PERF_STAT:-}" ]]; then
    perf stat -e task-clock,cycles,instructions,cache-misses,context-switches,page-faults -p "$client" \
      -o "$ORVEL_PERF_STAT-${1// /-}.txt" -- sleep "$seconds" >/dev/null 2>&1
  else
    sleep "$seconds"
  fi
  b=$(ticks "$client")
  xb=$(ticks "$xvfb")
  awk -v a="$a" -v b="$b" -v xa="$xa" -v xb="$xb" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v what="$1" \
    -v rss="$(awk '/VmRSS/ { print $2 }' "/proc/$client/status")" \
    -v load="$(cut -d' ' -f1 /proc/loadavg)" \
    'BEGIN { printf "%-20s %5.2f %% of a core (Xvfb %5.2f %%), %d MB resident, load %s\n", what,
      100 * (b - a) / hz / s, 100 * (xb - xa) / hz / s, rss / 1024, load }'
  if [[ -n "${ORVEL_SHOTS:-}" ]]; then
    mkdir -p "$ORVEL_SHOTS"
    xwd -root -out "$ORVEL_SHOTS/${1// /-}.xwd"
  fi
}
sample_sign_in measure
click 245 495 # Log in with "Sample"
case "$scenario" in
sample)
  sleep 25 # the fade in and the stored route onto the snowfield
  measure "snowing world"
  ;;
battle-enter)
  sleep 8
  click 520 255 # the second player's coat
  xdotool mousemove --window "$window" 700 100
  sleep 8 # the battle's entry
  measure "still battle"
  ;;
crowd)
  sleep 8
  measure "crowd"
  ;;
crowd-battle)
  sleep 8
  click 552 275 # Crowd89's coat
  xdotool mousemove --window "$window" 700 100
  sleep 8 # the battle's entry
  measure "crowd battle"
  ;;
city)
  sleep 8
  measure "city"
  ;;
house)
  sleep 8
  measure "house"
  ;;
chat)
  sleep 8
  click 480 585 # the chat bar's switch: the chat in its own window
  sleep 2
  chat=$(xdotool search --name "Orvel Online" | grep -vx "$window" | tail -1)
  xdotool windowfocus --sync "$chat"
  sleep 2
  measure "chat window focused"
  ;;
*)
  sleep 8
  measure "in the world"
  ;;
esac
