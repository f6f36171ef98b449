#!/usr/bin/env bash
# Builds the client, makes the sample game folder, starts the scripted server on
# loopback and runs the client on it; the server stops when the client ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

"$root/scripts/build-run.sh"
build="$root/build/run"

game="$build/sample-game"
if [[ -x "$build/tools/sample_game/make_sample_game" ]]; then
  "$build/tools/sample_game/make_sample_game" "$game"
else
  mkdir -p "$game"
fi

server_pid=""
# The server listens on ORVEL_GAME_PORT (default 6414, the client's game port);
# both ends take the stream key from ORVEL_STREAM_KEY when it is set.
if [[ -x "$build/tools/sample_server/sample_server" ]]; then
  "$build/tools/sample_server/sample_server" --game "$game" &
  server_pid=$!
  trap '[[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true' EXIT
fi

ORVEL_GAME_DIR="$game" "$build/src/orvel" "$@"
