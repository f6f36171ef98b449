#!/usr/bin/env bash
# Developer tool: the processor time of one frame of the run build's client, headless on
# the sample game folder, standing in the world after the sign-in of the road tests
# (against the sample server's scenario, `sample` by default). It runs the client twice,
# once with SHORT and once with LONG frames of standing still after the entry, and divides
# the difference of the two runs' processor times by the difference of the frames, so the
# start and the sign-in drop out. In the `sample` scenario the frames counted start once the
# stored route's walk after the entry has ended: the standing scene, not the walk. The
# frames are not checked against a whole redraw (`--no-frame-check`) as the road tests
# check them. The default 10,000 frames between the two runs keep the spread of the start
# and the sign-in (a tenth of a second on a loaded machine) and the timer's hundredths
# within a tenth of the figure; 1,000 left it negative at times.
# What it measures is the headless frame: no window is mapped and the frame goes to no
# display (only to the headless copy in memory), so it reads a fifth or less of the same
# screen's cost under X (measure-cpu.sh). SCENARIO only
# names the sample server's scenario: whatever it is (mall, minigame...), the frames are the
# player standing in the world after the entry, no window opened and no game started.
# Usage: measure-frame.sh [SCENARIO] [SHORT] [LONG]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/run"
scenario="${1:-sample}"
short="${2:-200}"
long="${3:-10200}"
client="${ORVEL_CLIENT:-$build/src/orvel}"
work="$(mktemp -d)"
# shellcheck source=headless-scene.sh
. "$root/scripts/headless-scene.sh"
trap 'scene_stop; rm -rf "$work"' EXIT
cpu_of() {
  local frames="$1" route=()
  if [[ "$scenario" == sample ]]; then route=("+1 wait route-active 1" "+1 wait route-active 0"); fi
  scene_start "$build" "$frames" "$scenario" "$frames" "${route[@]}"
  ORVEL_GAME_DIR="$scene_game" ORVEL_GAME_PORT="$scene_port" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    /usr/bin/time -f "%U %S" -o "$work/time" "$client" --script "$work/script.txt" --dump-dir "$work" --no-frame-check \
    >/dev/null 2>&1 || true
  scene_stop
  awk '{ print $1 + $2 }' "$work/time"
}
load="$(cut -d' ' -f1 /proc/loadavg)"
a=$(cpu_of "$short")
b=$(cpu_of "$long")
awk -v a="$a" -v b="$b" -v n=$((long - short)) -v load="$load" -v scenario="$scenario" \
  'BEGIN { printf "headless processor time a frame, all threads, standing in the world (scenario %s, no window opened, no game started, no display): %.3f ms (%.2f s and %.2f s), load %s\n", scenario, 1000 * (b - a) / n, a, b, load }'
