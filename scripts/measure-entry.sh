#!/usr/bin/env bash
# Developer tool (needs the Debian packages `xvfb` and `xdotool`, as measure-cpu.sh): the
# longest frames around the entries, in a window under a virtual X server. Each of RUNS
# runs makes a fresh sample game folder, starts Xvfb, the sample server with SCENARIO and
# the run build's client with `--frame-times`, plays the sample sign-in with xdotool and
# enters the world; `battle-enter` and `crowd-battle` then click the other player for a
# duel and enter the battle. Per run it prints the load average before the entry, the
# longest frame (the tick's own work) from 5 frames before the first frame in the world to
# 100 after it, and for the battles the longest from the click to 150 frames after it;
# beside each, the longest stretch the main thread ran without waiting in the same frames
# (socket reads and window events included). Then the median and the count over 30 ms.
# SCENARIO is `sample` (the default), `crowd` (200 other players), `battle-enter` (a duel
# on the sample map) or `crowd-battle` (a duel among the crowd; its world entry is the
# crowd's). ORVEL_CLIENT names another client binary; ORVEL_CLIENT_CPUS and
# ORVEL_XVFB_CPUS pin the client and the X server (a `taskset` list); ORVEL_FRAMES_KEEP
# names a folder to keep each run's frame times in; ORVEL_PERF_RECORD names a file prefix:
# each run then records the client with `perf record` (call graphs) over the 3 s after the
# click that enters the world, or the one that starts the battle, into PREFIX-RUN.data.
# Usage: measure-entry.sh [RUNS] [SCENARIO]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/run"
runs="${1:-20}"
scenario="${2:-sample}"
client_bin="${ORVEL_CLIENT:-$build/src/orvel}"
work="$(mktemp -d)"
xvfb="" server="" client=""
# shellcheck source=scripts/xvfb-sign-in.sh
source "$root/scripts/xvfb-sign-in.sh"
stop() {
  # The client first, and let it end while its display is still there. The frame times are
  # written as they come, so a client that does not end soon is killed.
  if [[ -n "$client" ]]; then stop_client "$client" 20; fi
  for pid in $server $xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in $client $server $xvfb; do wait "$pid" 2>/dev/null || true; done
  xvfb="" server="" client=""
}
trap 'stop; rm -rf "$work"' EXIT
pin() { if [[ -n "$1" ]]; then echo taskset -c "$1"; fi; }
# The load before the entry, taken at the character window.
note_load() { if [[ "$1" == "character window" ]]; then load="$(cut -d' ' -f1 /proc/loadavg)"; fi; }
perf=""
record() {
  perf=""
  if [[ -n "${ORVEL_PERF_RECORD:-}" ]]; then
    perf record -F 2000 --call-graph dwarf -p "$client" -o "$ORVEL_PERF_RECORD-$run.data" -- sleep 4 \
      >/dev/null 2>&1 &
    perf=$!
    sleep 1 # perf's start
  fi
}
# The longest first and third columns over lines FROM to TO (1-based) of the frame times.
longest() {
  awk -v from="$2" -v to="$3" 'NR >= from && NR <= to { if ($1 > t) t = $1; if ($3 > b) b = $3 }
    END { printf "%.1f %.1f\n", t / 1000, b / 1000 }' "$1"
}
: >"$work/results"
for run in $(seq "$runs"); do
  rm -rf "$work/game"
  "$build/tools/sample_game/make_sample_game" "$work/game" >/dev/null
  display=":$((100 + RANDOM % 800))"
  port=$((20000 + RANDOM % 20000))
  $(pin "${ORVEL_XVFB_CPUS:-}") Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  export DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ORVEL_GAME_PORT="$port"
  "$build/tools/sample_server/sample_server" --game "$work/game" --scenario "$scenario" --port "$port" >/dev/null 2>&1 &
  server=$!
  times="$work/times.txt"
  rm -f "$times"
  ORVEL_GAME_DIR="$work/game" $(pin "${ORVEL_CLIENT_CPUS:-}") "$client_bin" --frame-times "$times" >/dev/null 2>&1 &
  client=$!
  sample_sign_in note_load
  battle=""
  case "$scenario" in
  battle-enter | crowd-battle)
    click 245 495 # Log in with "Sample"
    sleep 6
    [[ "$scenario" == battle-enter ]] && at="520 255" || at="552 275" # the other player's coat
    record # perf's start takes a second: the click's frames are counted after it
    battle="$(wc -l <"$times")"
    click $at
    xdotool mousemove --window "$window" 700 100
    sleep 5
    ;;
  *)
    record
    click 245 495 # Log in with "Sample"
    sleep 5
    ;;
  esac
  if [[ -n "$perf" ]]; then wait "$perf" || true; fi
  stop
  entry="$(awk '$2 == 1 { print NR; exit }' "$times" 2>/dev/null || true)"
  if [[ -z "$entry" ]]; then
    echo "run $run: no frame in the world (load $load)"
    continue
  fi
  read -r frame busy < <(longest "$times" $((entry - 5)) $((entry + 100)))
  line="run $run: load $load, world entry $frame ms (stretch $busy ms)"
  result="$frame"
  if [[ -n "$battle" ]]; then
    read -r frame busy < <(longest "$times" $((battle + 1)) $((battle + 150)))
    line="$line, battle entry $frame ms (stretch $busy ms)"
    result="$result $frame"
  fi
  echo "$line"
  echo "$result $load" >>"$work/results"
  if [[ -n "${ORVEL_FRAMES_KEEP:-}" ]]; then
    mkdir -p "$ORVEL_FRAMES_KEEP"
    cp "$times" "$ORVEL_FRAMES_KEEP/$scenario-$run.txt"
  fi
done
summary() {
  sort -n | awk -v what="$1" '{ v[NR] = $1; if ($1 > 30) over++ }
    END { if (NR == 0) exit; m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%s: median %.1f ms, lowest %.1f, highest %.1f, %d of %d over 30 ms\n", what, m, v[1], v[NR], over, NR }'
}
awk '{ print $1 }' "$work/results" | summary "world entry"
[[ "$scenario" == battle-enter || "$scenario" == crowd-battle ]] && awk '{ print $2 }' "$work/results" | summary "battle entry"
awk '{ print $NF }' "$work/results" | sort -n | awk '{ l[NR] = $1 } END { if (NR) printf "load %s to %s\n", l[1], l[NR] }'
