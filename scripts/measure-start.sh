#!/usr/bin/env bash
# Developer tool: the wall time of the run build's start, headless on a fresh sample game
# folder (as run.sh and the road tests make it) against the sample server: to the log-in
# screen (the account window, reached after the script has answered the agreement and the
# launcher windows; not the first frame, which under X is mapped about 0.07 s after the
# start) and to the world after the road tests' sign-in, with the
# processor time the client took (user and system, the whole run to its exit). The wall
# time ends at the frame itself: the script dumps the client's state in the frame it waited
# for, and the dump's time of writing is the end, so the quit and the process's exit after
# it do not count. Each of ROUNDS rounds runs both; the lowest and the median of the rounds
# are printed.
# ORVEL_CLIENT names another client binary (to set two builds side by side).
# Usage: measure-start.sh [ROUNDS] [SCENARIO]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/run"
rounds="${1:-5}"
scenario="${2:-sample}"
client="${ORVEL_CLIENT:-$build/src/orvel}"
work="$(mktemp -d)"
trap '[[ -n "${server:-}" ]] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
{
  echo "form Form3 click Agree"
  echo "form Form4 click Button1"
  echo "0 wait screen login"
  echo "+0 dump reached"
  echo "+1 quit"
} >"$work/login.txt"
{
  echo "include $root/tests/road/common/sign-in.txt"
  echo "+1 wait screen game"
  echo "+0 dump reached"
  echo "+1 quit"
} >"$work/world.txt"
# Seconds of wall and of processor time of one run of the script named.
run_of() {
  local game="$work/game"
  rm -rf "$game"
  "$build/tools/sample_game/make_sample_game" "$game" >/dev/null
  rm -f "$work/port"
  "$build/tools/sample_server/sample_server" --game "$game" --scenario "$scenario" --port 0 \
    --port-file "$work/port" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [[ -s "$work/port" ]] && break; sleep 0.1; done
  rm -rf "$work/dumps"
  mkdir "$work/dumps"
  local start
  start="$(date +%s.%N)"
  ORVEL_GAME_DIR="$game" ORVEL_GAME_PORT="$(cat "$work/port")" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$client" --script "$work/$1.txt" --dump-dir "$work/dumps" \
    >/dev/null 2>&1 || true
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
  if [[ ! -s "$work/dumps/reached.txt" ]]; then
    echo "the $1 run did not reach its frame" >&2
    return 1
  fi
  awk -v start="$start" -v reached="$(stat -c %.9Y "$work/dumps/reached.txt")" \
    '{ printf "%.3f %.2f\n", reached - start, $2 + $3 }' "$work/time"
}
: >"$work/login.times"
: >"$work/world.times"
load="$(cut -d' ' -f1 /proc/loadavg)"
for _ in $(seq "$rounds"); do
  run_of login >>"$work/login.times"
  run_of world >>"$work/world.times"
done
echo "load average $load before, $(cut -d' ' -f1 /proc/loadavg) after"
for what in login world; do
  sort -n -k1 "$work/$what.times" | awk '{ print $1 }' >"$work/wall"
  sort -n -k2 "$work/$what.times" | awk '{ print $2 }' | paste "$work/wall" - \
    | awk -v what="$([[ $what == login ]] && echo "to the log-in screen" || echo "to the world")" '{ w[NR] = $1; c[NR] = $2 }
      END { m = int((NR + 1) / 2)
        printf "%-20s wall lowest %.2f s, median %.2f s; processor (the whole run to its exit) lowest %.2f s, median %.2f s (%d runs)\n",
          what, w[1], w[m], c[1], c[m], NR }'
done
