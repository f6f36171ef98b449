#!/usr/bin/env bash
# Plays the scenes a player stands in longest on an instrumented build's client, headless
# on the sample game folder, so that its counts of what ran guide the run build's
# optimisation (scripts/build-run.sh): the sign-in screens, the snowfield after the stored
# route, the city with its townspeople walking, the house, a duel's field and the chat in
# its own window. The counts go where the build was told to write them; the old ones are
# removed first, since a program's exit merges its counts into those already there. A scene
# that fails fails the build: the client is the one the player gets.
# Usage: train-profile.sh BUILD COUNTS
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
counts="$2"
frames=600
work="$(mktemp -d)"
# shellcheck source=headless-scene.sh
. "$root/scripts/headless-scene.sh"
trap 'scene_stop; rm -rf "$work"' EXIT
rm -rf "$counts"
mkdir -p "$counts"
# The tools are instrumented too and share the client's libraries: their counts go aside.
export GCOV_PREFIX="$work/tool-counts"
play() {
  local scenario="$1"
  shift
  scene_start "$build" "$scenario" "$scenario" "$frames" "$@"
  env -u GCOV_PREFIX ORVEL_GAME_DIR="$scene_game" ORVEL_GAME_PORT="$scene_port" SDL_VIDEODRIVER=dummy \
    SDL_AUDIODRIVER=dummy "$build/src/orvel" --script "$work/script.txt" --dump-dir "$work" --no-frame-check \
    >/dev/null 2>&1 || { echo "train-profile: the $scenario scene ended with status $?" >&2; exit 1; }
  scene_stop
}
play sample "+1 wait route-active 1" "+1 wait route-active 0"
play city
play house
play battle-enter "+60 move 520 255" "+1 click left 520 255" "+1 wait battle-fighter 3"
play chat "+1 move 480 585" "+1 click left 480 585" "+2 wait chat-window" "+1 chat-window focus"
# The client's own counts, under the names the run build looks for.
if [[ ! -f "$counts/src#CMakeFiles#orvel.dir#main.cpp.gcda" ]]; then
  echo "train-profile: the client wrote no counts to $counts" >&2
  exit 1
fi
