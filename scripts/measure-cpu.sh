#!/usr/bin/env bash
# Developer tool (needs Xvfb, Debian package `xvfb`; not needed by run.sh or test.sh):
# runs the run build's client under a virtual X server on the sample game folder against
# the sample server and prints the share of one core the client used over a stretch of
# seconds once it settled. Usage: measure-cpu.sh SECONDS [SETTLE] [--scenario NAME] [client args...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/run"
seconds="${1:?seconds}"
settle="${2:-5}"
shift 2 || shift $#
scenario=sample
if [[ "${1:-}" == --scenario ]]; then scenario="$2"; shift 2; fi
game="$build/sample-game"
[[ -d "$game" ]] || "$build/tools/sample_game/make_sample_game" "$game" >/dev/null
port=$((20000 + RANDOM % 20000))
export ORVEL_GAME_PORT="$port" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
"$build/tools/sample_server/sample_server" --game "$game" --scenario "$scenario" >/dev/null 2>&1 &
server=$!
xvfb-run -a -s "-screen 0 1280x1024x24" env ORVEL_GAME_DIR="$game" "$build/src/orvel" "$@" >/dev/null 2>&1 &
runner=$!
trap 'kill "$server" 2>/dev/null || true; [[ -n "${client:-}" ]] && kill "$client" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
client=""
for _ in $(seq 50); do
  client="$(pgrep -P "$(pgrep -n -P "$runner" || echo 0)" -x orvel || true)"
  [[ -z "$client" ]] && client="$(pgrep -n -P "$runner" -x orvel || true)"
  [[ -n "$client" ]] && break
  sleep 0.2
done
[[ -n "$client" ]] || { echo "no client" >&2; exit 1; }
sleep "$settle"
ticks() { awk '{ print $14 + $15 }' "/proc/$client/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
rss=$(awk '/VmRSS/ { print $2 }' "/proc/$client/status")
awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$seconds" -v rss="$rss" \
  'BEGIN { printf "cpu %.2f %% of a core, resident %d MB\n", 100 * (b - a) / hz / s, rss / 1024 }'
