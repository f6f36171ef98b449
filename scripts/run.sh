#!/usr/bin/env bash
# Builds the client, makes the sample game folder, starts the scripted server on
# loopback and runs the client on it; the server stops when the client ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

"$root/scripts/build-run.sh"
build="$root/build/run"

game="$build/sample-game"
maker="$build/tools/sample_game/make_sample_game"
# The folder is made again only by a maker newer than the one that made it, so a second
# start opens at once and keeps what the client saved there (the account, the settings).
made="$build/sample-game.made"
if [[ -x "$maker" ]]; then
  if [[ ! -f "$made" || "$maker" -nt "$made" ]]; then
    "$maker" "$game"
    touch "$made"
  fi
else
  mkdir -p "$game"
fi

# --scenario NAME starts the sample server with another scenario (README lists them);
# every other argument goes to the client.
scenario=sample
client_args=()
while (($#)); do
  case "$1" in
    --scenario)
      [[ $# -ge 2 ]] || { echo "run.sh: --scenario needs a name" >&2; exit 2; }
      scenario="$2"
      shift 2
      ;;
    *)
      client_args+=("$1")
      shift
      ;;
  esac
done

server_pid=""
# The server listens on ORVEL_GAME_PORT (default 6414, the client's game port);
# both ends take the stream key from ORVEL_STREAM_KEY when it is set.
if [[ -x "$build/tools/sample_server/sample_server" ]]; then
  "$build/tools/sample_server/sample_server" --game "$game" --scenario "$scenario" &
  server_pid=$!
  trap '[[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true' EXIT
fi

ORVEL_GAME_DIR="$game" "$build/src/orvel" "${client_args[@]}"
