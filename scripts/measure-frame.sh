#!/usr/bin/env bash
# Developer tool: the processor time of one frame of the run build's client, headless on
# the sample game folder, standing in the world after the sign-in of the road tests
# (against the sample server's scenario, `sample` by default). It runs the client twice,
# once with SHORT and once with LONG frames of standing still after the entry, and divides
# the difference of the two runs' processor times by the difference of the frames, so the
# start and the sign-in drop out. In the `sample` scenario the frames counted start once the
# stored route's walk after the entry has ended: the standing scene, not the walk. The
# frames are not checked against a whole redraw (`--no-frame-check`) as the road tests
# check them. Usage: measure-frame.sh [SCENARIO] [SHORT] [LONG]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/run"
scenario="${1:-sample}"
short="${2:-200}"
long="${3:-1200}"
client="${ORVEL_CLIENT:-$build/src/orvel}"
work="$(mktemp -d)"
trap '[[ -n "${server:-}" ]] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
cpu_of() {
  local frames="$1" game="$work/game-$1"
  # A fresh folder each run: a run leaves its settings (the agreement taken) behind.
  "$build/tools/sample_game/make_sample_game" "$game" >/dev/null
  {
    echo "include $root/tests/road/common/sign-in.txt"
    echo "+1 wait screen game"
    if [[ "$scenario" == sample ]]; then
      echo "+1 wait route-active 1"
      echo "+1 wait route-active 0"
    fi
    echo "+$frames quit"
  } >"$work/script.txt"
  rm -f "$work/port"
  "$build/tools/sample_server/sample_server" --game "$game" --scenario "$scenario" --port 0 \
    --port-file "$work/port" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [[ -s "$work/port" ]] && break; sleep 0.1; done
  ORVEL_GAME_DIR="$game" ORVEL_GAME_PORT="$(cat "$work/port")" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    /usr/bin/time -f "%U %S" -o "$work/time" "$client" --script "$work/script.txt" --dump-dir "$work" --no-frame-check \
    >/dev/null 2>&1 || true
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  awk '{ print $1 + $2 }' "$work/time"
}
a=$(cpu_of "$short")
b=$(cpu_of "$long")
awk -v a="$a" -v b="$b" -v n=$((long - short)) 'BEGIN { printf "%.3f ms a frame (%.2f s and %.2f s)\n", 1000 * (b - a) / n, a, b }'
