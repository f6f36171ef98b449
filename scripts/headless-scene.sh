# Sourced by the developer tools that play a scene on the client headless (measure-frame.sh,
# train-profile.sh); needs `root` and `work` set.
# scene_start TOOLS NAME SCENARIO FRAMES [LINE...]: a fresh sample game folder from the
# build folder TOOLS (a run leaves its settings behind, the agreement taken), the script
# $work/script.txt (the road tests' sign-in, the entry, the LINEs, FRAMES standing, quit)
# and the sample server on it with SCENARIO. Sets scene_game, scene_port and scene_server.
scene_start() {
  local tools="$1" name="$2" scenario="$3" frames="$4"
  shift 4
  scene_game="$work/game-$name"
  "$tools/tools/sample_game/make_sample_game" "$scene_game" >/dev/null
  {
    echo "include $root/tests/road/common/sign-in.txt"
    echo "+1 wait screen game"
    if (($# > 0)); then printf '%s\n' "$@"; fi
    echo "+$frames quit"
  } >"$work/script.txt"
  rm -f "$work/port"
  "$tools/tools/sample_server/sample_server" --game "$scene_game" --scenario "$scenario" --port 0 \
    --port-file "$work/port" >/dev/null 2>&1 &
  scene_server=$!
  for _ in $(seq 100); do [[ -s "$work/port" ]] && break; sleep 0.1; done
  if [[ ! -s "$work/port" ]]; then
    echo "the sample server did not start for the $scenario scene" >&2
    return 1
  fi
  scene_port="$(cat "$work/port")"
}
# Ends the server scene_start started.
scene_stop() {
  if [[ -n "${scene_server:-}" ]]; then
    kill "$scene_server" 2>/dev/null || true
    wait "$scene_server" 2>/dev/null || true
  fi
  scene_server=""
}
